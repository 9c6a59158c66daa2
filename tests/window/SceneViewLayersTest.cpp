// What a 3D view draws, with the system's GL driver into an offscreen window.
#include <gmock/gmock.h>

#include "engine/graphics/Graphics.h"
#include "engine/host/Window.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneView.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using SceneViewLayersTest = testing_support::EngineTest;

TEST_F(SceneViewLayersTest, AViewDrawsOnlyTheRenderersThatShareALayerWithIt) {
  Window window("layers", host.viewport.pixels, Window::Kind::Offscreen);
  auto& view = Spawn<SceneView>();
  auto& body = Spawn<MeshRenderer>(MeshShape::Sphere, Material("Body", "model"));
  Spawn<MeshRenderer>(MeshShape::Sphere, Material("Satellite", "model"));
  // The satellite keeps the layers it was built with, so bit 2 tells the two apart.
  body.layers = MeshRenderer::kDefaultLayer | 2;
  RunFrames();
  // All bits match both spheres, 2 matches the body alone, and 4 matches neither, so nothing is
  // drawn.
  for (const auto& [layers, drawn] : {std::pair{~0U, 2}, {2U, 1}, {4U, 0}}) {
    view.layers = layers;
    // No frame runs between these draws: a change of the view's layers counts from the next Draw.
    Engine::Current().Draw(window.Drawing());
    EXPECT_EQ(window.Drawing().drawCalls, drawn) << "layers " << layers;
  }
}

}  // namespace
}  // namespace engine
