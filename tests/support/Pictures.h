// Drawing frames with the system's GL driver into an offscreen window, and comparing the pictures.
#pragma once

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Window.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneView.h"
#include "support/EngineTest.h"

namespace testing_support {

/// The pixels of two pictures of one size whose colours are more than `tolerance` apart in a channel.
inline int PixelsApart(const engine::Bitmap& a, const engine::Bitmap& b, int tolerance) {
  int apart = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    for (size_t channel = 0; channel < 3; ++channel) {
      if (std::abs(a.pixels[i + channel] - b.pixels[i + channel]) > tolerance) {
        ++apart;
        break;
      }
    }
  }
  return apart;
}

/// An engine with an offscreen window of the device's size to draw its frames in.
class OffscreenTest : public EngineTest {
 protected:
  /// Runs a frame, draws it and reads it back.
  engine::Bitmap Drawn() {
    RunFrames();
    engine::Engine::Current().Draw(window.Drawing());
    return window.Drawing().Capture();
  }
  int DrawCalls() { return window.Drawing().drawCalls; }

  /// A 3D view looking at its origin from 6 units away.
  engine::SceneView& SpawnView() {
    auto& view = Spawn<engine::SceneView>();
    view.camera.position = {0, 0, 6};
    return view;
  }
  /// A planet of radius 1 with clear air at the origin of the view.
  engine::MeshRenderer& AddPlanet(engine::SceneView& view) {
    engine::Material material("Planet", "planet");
    material.textures = {
        {"dayMap", "maps/earth.jpg"}, {"nightMap", "maps/night.jpg"}, {"noiseMap", "maps/noise.png"}};
    material.Float("Air_Clearness") = 1;
    return view.node.AddChild().Add<engine::MeshRenderer>(engine::MeshShape::Sphere, material);
  }

  engine::Window window{"offscreen", host.viewport.pixels, engine::Window::Kind::Offscreen};
};

}  // namespace testing_support
