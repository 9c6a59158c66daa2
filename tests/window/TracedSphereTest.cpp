// A sphere whose shader can trace it, drawn on a disc with the system's GL driver into an offscreen window.
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneView.h"
#include "engine/scene/Node.h"
#include "support/Pictures.h"

namespace engine {
namespace {

using TracedSphereTest = testing_support::OffscreenTest;

int Brightest(const uint8_t* pixel) { return std::max({pixel[0], pixel[1], pixel[2]}); }

/// The shield's bubble seen through, drawn after the planet.
Node& AddBubble(SceneView& view) {
  Material material("Shield", "shield");
  material.blending = Blending::Translucent;
  material.Colour("shieldColour") = Color(0.38f, 0.78f, 1, 1);
  auto& bubble = view.node.AddChild();
  bubble.Add<MeshRenderer>(MeshShape::Sphere, material).queue = 10;
  return bubble;
}

// The planet traced covers the pixels its full mesh covers, but for a pixel here and there on the outline,
// looks the same inside, and hides what is behind it but not what is in front.
TEST_F(TracedSphereTest, ATracedPlanetLooksAsItsMeshAndHidesWhatIsBehindIt) {
  auto& view = SpawnView();
  MeshRenderer& body = AddPlanet(view);
  body.materials[0].Float("Earth_Clearness") = 1;
  Node& planet = body.node;
  planet.rotation = FromEuler({20, 35, 0});
  auto& moon = view.node.AddChild();
  moon.Add<MeshRenderer>(MeshShape::Sphere, Material("Moon", "model"));
  moon.scale = Vec3(0.2f);

  moon.position = {0, 0, -3};
  const Bitmap traced = Drawn();
  // Scaled a little unevenly, the sphere cannot be traced and is drawn by its mesh.
  planet.scale = {1, 1.0005f, 1};
  const Bitmap meshed = Drawn();
  planet.scale = Vec3(1);
  int covered = 0;
  int outline = 0;
  int shadedApart = 0;
  for (int y = 0; y < traced.height; ++y) {
    for (int x = 0; x < traced.width; ++x) {
      const uint8_t* a = traced.At(x, y);
      const uint8_t* b = meshed.At(x, y);
      covered += Brightest(a) > 0;
      if ((Brightest(a) > 0) != (Brightest(b) > 0)) {
        ++outline;
      } else {
        for (int channel = 0; channel < 3; ++channel) {
          if (std::abs(a[channel] - b[channel]) > 8) {
            ++shadedApart;
            break;
          }
        }
      }
    }
  }
  ASSERT_GT(covered, 10000) << "the planet is drawn";
  EXPECT_GT(outline + shadedApart, 0) << "traced, it is not drawn by its mesh";
  EXPECT_LT(outline, covered / 200) << "of " << covered;
  EXPECT_LT(shadedApart, covered / 100) << "of " << covered;

  const auto middle = [&](const Bitmap& picture) {
    const Vec2 at = host.viewport.ToPixels(view.ToCanvas(Vec3(0)));
    const uint8_t* pixel = picture.At(static_cast<int>(at.x), static_cast<int>(at.y));
    return std::array<int, 3>{pixel[0], pixel[1], pixel[2]};
  };
  moon.position = {0, 0, 3};
  EXPECT_NE(middle(Drawn()), middle(traced)) << "a moon in front of the planet is seen";
  moon.position = {0, 0, -1.2f};
  EXPECT_EQ(middle(Drawn()), middle(traced)) << "one just behind it is hidden";
}

// A bubble seen through, traced, shows both its sides as its mesh does, the far one hidden by the planet.
TEST_F(TracedSphereTest, ATracedBubbleShowsBothSidesAsItsMeshDoes) {
  auto& view = SpawnView();
  AddPlanet(view);
  Node& bubble = AddBubble(view);
  bubble.scale = Vec3(1.3f);
  bubble.rotation = FromEuler({10, 60, 0});
  const Bitmap traced = Drawn();
  bubble.scale = {1.3f, 1.3005f, 1.3f};
  const Bitmap meshed = Drawn();
  int shown = 0;
  for (int y = 0; y < traced.height; ++y) {
    for (int x = 0; x < traced.width; ++x) shown += Brightest(traced.At(x, y)) > 0;
  }
  ASSERT_GT(shown, 20000);
  EXPECT_LT(testing_support::PixelsApart(traced, meshed, 4), shown / 200) << "of " << shown;
  EXPECT_GT(testing_support::PixelsApart(traced, meshed, 0), 0) << "traced, it is not drawn by its mesh";
}

// About a planet, the bubble's far side is drawn only outside the planet's outline: the picture is the one
// drawn with the whole of it, where the planet hid the rest. Moved off the planet's centre by a hair, the
// bubble is drawn whole; its outer rim, which the move shifts, is left out of the comparison.
TEST_F(TracedSphereTest, ABubbleAboutAPlanetLooksAsDrawnWhole) {
  auto& view = SpawnView();
  AddPlanet(view);
  Node& bubble = AddBubble(view);
  bubble.rotation = FromEuler({10, 60, 0});
  const auto pixelOf = [&](Vec3 world) { return host.viewport.ToPixels(view.ToCanvas(world)); };
  const Vec2 centre = pixelOf(Vec3(0));
  const float planetRadius = glm::length(pixelOf({1, 0, 0}) - centre);
  ASSERT_GT(planetRadius, 50);
  for (const float size : {1.1f, 1.17f, 1.6f}) {
    bubble.scale = Vec3(size);
    bubble.position = Vec3(0);
    const Bitmap holed = Drawn();
    bubble.position = {0, 3e-4f * size, 0};
    const Bitmap whole = Drawn();
    int compared = 0;
    int apart = 0;
    for (int y = 0; y < holed.height; ++y) {
      for (int x = 0; x < holed.width; ++x) {
        if (glm::length(Vec2(x, y) - centre) > planetRadius * (1 + size) / 2) continue;
        ++compared;
        const uint8_t* a = holed.At(x, y);
        const uint8_t* b = whole.At(x, y);
        apart += std::abs(a[0] - b[0]) > 2 || std::abs(a[1] - b[1]) > 2 || std::abs(a[2] - b[2]) > 2;
      }
    }
    ASSERT_GT(compared, 50000);
    EXPECT_EQ(apart, 0) << "a bubble of " << size << ", of " << compared << " pixels";
  }
}

// The planet's halo, a disc facing the camera, is left out where the planet hides it: the picture is the one
// drawn on a quad, whole, whose corners the halo leaves out.
TEST_F(TracedSphereTest, AHaloAboutAPlanetLooksAsDrawnWhole) {
  auto& view = SpawnView();
  AddPlanet(view);
  Material material("Halo", "halo");
  material.blending = Blending::Additive;
  material.Float("strength") = 1;
  auto& halo = view.node.AddChild().Add<MeshRenderer>(MeshShape::Disc, material);
  halo.facesCamera = true;
  for (const float size : {1.05f, 1.3f, 2.0f}) {
    halo.materials[0].Float("planetShare") = 1 / size;
    halo.node.scale = Vec3(size);
    halo.shape = MeshShape::Disc;
    const Bitmap holed = Drawn();
    halo.shape = MeshShape::Quad;
    const Bitmap whole = Drawn();
    EXPECT_EQ(testing_support::PixelsApart(holed, whole, 1), 0) << "a halo of " << size;
  }
}

// The gun's round parts, a lit one and a glowing one seen through, traced large and small, look as their
// meshes do.
TEST_F(TracedSphereTest, TheGunsRoundPartsTracedLookAsTheirMeshes) {
  auto& view = SpawnView();
  for (const auto& [shader, blending, size] :
       {std::tuple{"model", Blending::Opaque, 1.2f}, std::tuple{"model", Blending::Opaque, 0.08f},
        std::tuple{"glow", Blending::Additive, 1.2f}, std::tuple{"glow", Blending::Additive, 0.08f}}) {
    Material material("Part", shader);
    material.blending = blending;
    material.Colour("baseColour") = Color(0.8f, 0.5f, 0.3f, 1);
    material.Float("shininess") = 24;
    material.Colour("_TintColor") = Color(1, 0.6f, 0.2f, 0.8f);
    auto& part = view.node.AddChild();
    part.Add<MeshRenderer>(MeshShape::Sphere, material);
    part.rotation = FromEuler({15, 40, 0});
    part.scale = Vec3(size);
    const Bitmap traced = Drawn();
    part.scale = {size, size * 1.0005f, size};
    const Bitmap meshed = Drawn();
    int shown = 0;
    for (int y = 0; y < traced.height; ++y) {
      for (int x = 0; x < traced.width; ++x) shown += Brightest(traced.At(x, y)) > 0;
    }
    EXPECT_GT(shown, size > 1 ? 20000 : 20) << shader << " " << size;
    EXPECT_LE(testing_support::PixelsApart(traced, meshed, 4), std::max(2, shown / 200))
        << shader << " " << size;
    part.Destroy();
  }
}

}  // namespace
}  // namespace engine
