// Shaders compiled for what a draw needs, drawn with the system's GL driver into an offscreen window.
#include <gmock/gmock.h>

#include "engine/graphics/Graphics.h"
#include "engine/host/Window.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ShaderVariantsTest = testing_support::EngineTest;

/// Pixels whose colours differ by more than a little.
int Differing(const Bitmap& a, const Bitmap& b) {
  int differing = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    for (size_t channel = 0; channel < 3; ++channel) {
      if (std::abs(a.pixels[i + channel] - b.pixels[i + channel]) > 2) {
        ++differing;
        break;
      }
    }
  }
  return differing;
}

// The planet's aurora is compiled in only while its effect is not 0: the frame in which the effect starts
// shows it, and the frame in which it ends is as before.
TEST_F(ShaderVariantsTest, AnEffectThatStartsOrEndsIsDrawnInThatFrame) {
  Window window("variants", host.viewport.pixels, Window::Kind::Offscreen);
  auto& view = Spawn<SceneView>();
  view.camera.position = {0, 0, 6};
  Material material("Planet", "planet");
  material.Float("Air_Clearness") = 1;
  auto& renderer = view.node.AddChild().Add<MeshRenderer>(MeshShape::Sphere, material);
  const auto drawn = [&] {
    RunFrames();
    Engine::Current().Draw(window.Drawing());
    return window.Drawing().Capture();
  };
  const Bitmap without = drawn();
  renderer.materials[0].Float("Event7_Effect") = 1;
  const Bitmap with = drawn();
  EXPECT_GT(Differing(without, with), 500) << "the aurora shows in the frame its effect starts";
  renderer.materials[0].Float("Event7_Effect") = 0;
  EXPECT_EQ(Differing(without, drawn()), 0) << "and is gone in the frame it ends";
}

/// Paints whatever a test gives it.
class Painted : public Widget {
 public:
  std::function<void(Painter&)> paint;

 protected:
  void Paint(Painter& painter, float) override { paint(painter); }
};

// A batch of panels, shadows and rings is drawn by a variant with all three; each kind looks the same as
// when it is drawn alone by a variant of its own.
TEST_F(ShaderVariantsTest, KindsDrawnTogetherLookAsEachDrawnAlone) {
  Window window("variants", host.viewport.pixels, Window::Kind::Offscreen);
  auto& canvas = Spawn<Canvas>();
  auto& widget = canvas.Root().AddChild<Painted>();
  const PanelPaint panel{{0.9f, 0.4f, 0.2f, 1}, {0.2f, 0.4f, 0.9f, 1}, {1, 1, 1, 1}, 3, 18};
  const auto shadow = [](Painter& painter) {
    painter.Shadow(Rect::At({40, 40}, {200, 120}), 18, 12, {0, 0, 0, 0.6f}, 1);
  };
  const auto face = [&](Painter& painter) { painter.Panel(Rect::At({40, 40}, {200, 120}), panel, 1); };
  const auto ring = [](Painter& painter) {
    painter.Ring(Rect::At({300, 300}, {120, 120}), 14, 0.6f, {0.3f, 0.9f, 0.4f, 1}, {0.2f, 0.2f, 0.2f, 1}, 1);
  };
  const auto drawn = [&](std::function<void(Painter&)> paint) {
    widget.paint = std::move(paint);
    RunFrames();
    Engine::Current().Draw(window.Drawing());
    return window.Drawing().Capture();
  };
  const Bitmap together = drawn([&](Painter& painter) {
    shadow(painter);
    face(painter);
    ring(painter);
  });
  EXPECT_EQ(window.Drawing().drawCalls, 1);
  const Bitmap shadowAlone = drawn(shadow);
  const Bitmap faceAlone = drawn(face);
  const Bitmap ringAlone = drawn(ring);
  // The panel over its shadow, as the two drawn apart would be composed, is checked where only one shows.
  for (const auto& [x, y, alone] : {std::tuple{140, 100, &faceAlone}, std::tuple{140, 168, &shadowAlone},
                                    std::tuple{360, 306, &ringAlone}, std::tuple{306, 360, &ringAlone}}) {
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_NEAR(together.At(x, y)[channel], alone->At(x, y)[channel], 1) << x << "," << y;
  }
  EXPECT_GT(ringAlone.At(360, 306)[1], 150) << "the filled part of the ring is drawn";
  EXPECT_GT(faceAlone.At(140, 100)[0], 60) << "the panel is drawn";
}

}  // namespace
}  // namespace engine
