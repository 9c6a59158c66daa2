/*
 * Checks the render side by its numbers, without comparing images. The camera, mesh and material
 * tests work on plain objects and compare them with geometry worked out in the test, such as
 * tangents, outline errors and triangle areas. The scene view tests need the running engine: one
 * follows a press through stacked views and spheres, the other lets a tween drive a material
 * property over time.
 */
#include <gmock/gmock.h>

#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneView.h"
#include "engine/render/TouchSphere.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;
using engine::Viewport;

// How far the target may miss the focus, in canvas units.
constexpr float kNear = 0.05f;

TEST(Camera, PutsItsTargetAtTheFocusAndSizesASphereByDistanceOnAnyWindow) {
  for (const Vec2 pixels : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1600, 900)}) {
    Viewport viewport;
    viewport.pixels = pixels;
    Camera camera;
    camera.focus = Vec2(270, 352);
    // Puts the camera where a sphere of radius 1 should show with a radius of 168 on the canvas.
    // The checks below confirm it for a tall, a taller and a wide window.
    camera.position = Vec3(0, 0, camera.DistanceFor(1, 168, viewport));
    EXPECT_NEAR(glm::distance(Vec2(camera.ToCanvas(Vec3(0), viewport)), camera.focus), 0, kNear);
    // The silhouette's edge, seen from the camera, lies where the sphere's tangent ray meets it.
    const float distance = camera.position.z;
    // The line of sight touches the sphere at a right angle to its radius, so the sine of this
    // angle is 1 / distance. The visible edge thus lies a little nearer to the camera than the
    // sphere's middle.
    const float tangentAngle = std::asin(1 / distance);
    const Vec3 edge(std::cos(tangentAngle), 0, std::sin(tangentAngle));
    EXPECT_NEAR(camera.ToCanvas(edge, viewport).x - camera.focus.x, 168, 0.5f) << pixels.x;

    const auto [origin, direction] = camera.Ray(camera.focus, viewport);
    // A zero cross product means the ray runs along the line from the camera to the origin, and so
    // through the target.
    EXPECT_NEAR(glm::length(glm::cross(direction, -origin)), 0, 1e-3f);
  }
}

TEST(Mesh, SphereHasUnitNormalsAndAMapThatRunsFromTheNorthPole) {
  const auto sphere = engine::MeshData::Sphere(8, 16);
  // 8 rings need 9 rows, and 16 segments need 17 columns, because the column at the seam is stored
  // twice, once for each end of the map.
  EXPECT_EQ(sphere.vertices.size(), 9u * 17u);
  EXPECT_EQ(sphere.indices.size(), 8u * 16u * 6u);
  for (const auto& vertex : sphere.vertices) EXPECT_NEAR(glm::length(vertex.normal), 1, 1e-5f);
  EXPECT_NEAR(sphere.vertices.front().position.y, 1, 1e-5f);
  // The middle of the map, longitude 0, faces +z.
  const auto& middle = sphere.vertices[4 * 17 + 8];
  EXPECT_NEAR(glm::distance(middle.position, engine::kForward), 0, 1e-5f);
}

// A sphere gets the fewest rings that keep its outline within the set share of a pixel of a true circle,
// and the planet's full detail once it is large.
TEST(Mesh, ASphereHasTheRingsItsSizeOnScreenNeeds) {
  // The outline has twice as many sides as rings, and the middle of a side falls short of the
  // circle by this much. At 2.1 pixels 8 rings miss by about 0.04 pixels and 16 rings by about
  // 0.01.
  const auto outlineError = [](float pixelRadius, int rings) {
    return pixelRadius * (1 - std::cos(glm::pi<float>() / (2.0f * static_cast<float>(rings))));
  };
  for (const auto& [pixelRadius, rings] :
       {std::pair{0.5f, 8}, {1.0f, 8}, {2.1f, 16}, {6.7f, 32}, {16.0f, 32}, {40.0f, 64}, {5000.0f, 64}}) {
    EXPECT_EQ(engine::MeshData::SphereRingsFor(pixelRadius), rings) << pixelRadius << " pixels";
    // At the highest count there is nothing finer to choose, so the limit may be passed: at 5000
    // pixels 64 rings still miss by about 1.5 pixels.
    if (rings < engine::MeshData::kMostSphereRings) {
      EXPECT_LE(outlineError(pixelRadius, rings), engine::MeshData::kSphereOutlineError);
    }
    // Half the rings must be too coarse, which proves the count is the fewest that will do. 8 is
    // the smallest count expected here, so it has no lower step to test.
    if (rings > 8) {
      EXPECT_GT(outlineError(pixelRadius, rings / 2), engine::MeshData::kSphereOutlineError);
    }
  }
}

// The disc a traced sphere is drawn on lies wholly outside the unit circle and touches it with each side.
TEST(Mesh, ADiscsSidesTouchTheCircleFromOutside) {
  const auto disc = engine::MeshData::Disc(12);
  ASSERT_EQ(disc.vertices.size(), 13u);
  EXPECT_EQ(disc.indices.size(), 12u * 3u);
  for (size_t i = 1; i < disc.vertices.size(); ++i) {
    const engine::Vec3 a = disc.vertices[i].position;
    // Vertex 0 is the centre, so the corners run from 1 to 12. The remainder wraps corner 12 back
    // to 1 and skips the centre.
    const engine::Vec3 b = disc.vertices[i % 12 + 1].position;
    EXPECT_NEAR(glm::length((a + b) * 0.5f), 1, 1e-5f) << "the middle of side " << i;
    // A side that touches the circle at its middle has its corners outside, here at 1 / cos(15
    // degrees), about 1.035.
    EXPECT_GT(glm::length(a), 1);
  }
}

// The disc with a hole covers, once and facing the same way, the ring between its outer polygon, outside the
// unit circle, and its inner corners, inside it.
TEST(Mesh, AHoledDiscCoversTheRingBetweenItsPolygonsOnce) {
  const auto holed = engine::MeshData::HoledDisc(12);
  ASSERT_EQ(holed.vertices.size(), 24u);
  // The signed area of a triangle: positive when its corners run counter-clockwise, negative when
  // they run the other way.
  const auto area = [](engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  };
  float covered = 0;
  for (size_t i = 0; i < holed.indices.size(); i += 3) {
    const engine::Vec2 a(holed.vertices[holed.indices[i]].position);
    const engine::Vec2 b(holed.vertices[holed.indices[i + 1]].position);
    const engine::Vec2 c(holed.vertices[holed.indices[i + 2]].position);
    // A positive area for each triangle shows that all face the same way, and keeps a flipped one
    // from cancelling out in the sum.
    EXPECT_GT(area(a, b, c), 0) << "triangle " << i / 3;
    covered += area(a, b, c);
  }
  float outer = 0;
  float inner = 0;
  for (size_t i = 0; i < 12; ++i) {
    const engine::Vec3 a = holed.vertices[i].position;
    const engine::Vec3 b = holed.vertices[(i + 1) % 12].position;
    const engine::Vec3 in = holed.vertices[12 + i].position;
    // The first 12 vertices are the outer corners, with z 0, and the next 12 the inner ones, with
    // z 1. Here z tells the two apart and is left out of the areas.
    EXPECT_EQ(a.z, 0);
    EXPECT_EQ(in.z, 1);
    EXPECT_LT(glm::length(engine::Vec2(in)), 1);
    EXPECT_NEAR(glm::length(engine::Vec2(a + b) * 0.5f), 1, 1e-5f) << "the middle of side " << i;
    // Triangles from the centre to each side add up to the whole polygon's area, once for the
    // outer and once for the inner one.
    outer += area(engine::Vec2(0), engine::Vec2(a), engine::Vec2(b));
    inner +=
        area(engine::Vec2(0), engine::Vec2(in), engine::Vec2(holed.vertices[12 + (i + 1) % 12].position));
  }
  // A gap would make the covered sum too small and an overlap too large, so equality means the
  // ring is covered once.
  EXPECT_NEAR(covered, outer - inner, 1e-4f);
}

TEST(Material, AnInstanceKeepsTheValuesAndIsFoundByTheSharedName) {
  engine::Material shared("PlanetMaterial", "planet");
  shared.Float("Earth_Clearness") = 2;
  shared.mainTextureScale = engine::Vec2(2, 3);
  const engine::Material instance = shared.Instance();
  EXPECT_EQ(instance.name, "PlanetMaterial (Instance)");
  // An instance of an instance must not gain a second suffix, or BaseName would no longer lead
  // back to the shared name.
  EXPECT_EQ(instance.Instance().name, "PlanetMaterial (Instance)");
  EXPECT_EQ(instance.BaseName(), "PlanetMaterial");
  EXPECT_EQ(instance.FloatOr("Earth_Clearness", 0), 2);
  EXPECT_EQ(instance.FloatOr("Water_Clearness", -1), -1);
  EXPECT_EQ(instance.mainTextureScale, engine::Vec2(2, 3));
}

class SceneViewTest : public testing_support::EngineTest {};

TEST_F(SceneViewTest, ThePressGoesToTheNearestActiveSphereOfTheTopmostView) {
  auto& view = Spawn<engine::SceneView>();
  view.camera.position = Vec3(0, 0, 10);
  // Despite its name this view lies on top: the higher order wins.
  auto& low = Spawn<engine::SceneView>(engine::SceneView::kDefaultOrder + 5);
  // With equal cameras one canvas point, centre, serves for both views.
  low.camera = view.camera;
  auto& far = Spawn<engine::TouchSphere>();
  auto& near = Spawn<engine::TouchSphere>();
  // The camera stands at z 10, so this sphere at 3 is met before the one at the origin, though it
  // is half the size.
  near.node.position = Vec3(0, 0, 3);
  near.node.scale = Vec3(0.5f);
  const Vec2 centre = view.ToCanvas(Vec3(0));

  EXPECT_EQ(view.Pick(centre), nullptr) << "a view above covers it";
  EXPECT_EQ(low.Pick(centre), &near);
  near.node.SetActive(false);
  EXPECT_EQ(low.Pick(centre), &far);
  // The far sphere is still active, so the empty result comes from the view's own switch.
  low.isTouchable = false;
  EXPECT_EQ(low.Pick(centre), nullptr);
  // Switching off the node uncovers the view beneath. The nearer sphere is still off, so the far
  // one is found.
  low.node.SetActive(false);
  EXPECT_EQ(view.Pick(centre), &far);
  EXPECT_EQ(view.Pick(centre + Vec2(200, 0)), nullptr);
}

TEST_F(SceneViewTest, TweensMoveMaterialPropertiesByName) {
  auto& renderer =
      Spawn<engine::MeshRenderer>(engine::MeshShape::Sphere, engine::Material("Shared", "planet"));
  engine::Material& material = renderer.materials.front();
  // Runs the value to 1 in 2 seconds at an even pace, so after 1 second it stands at 0.5.
  engine::Animate(material).To(material.Float("Air_Clearness"), 1, 2, engine::Ease::Linear);
  RunSeconds(1);
  EXPECT_NEAR(material.Float("Air_Clearness"), 0.5f, 0.02f);
  // Tweens are stopped by the object they were started for. Left running, the value would reach 1
  // within the next 2 seconds.
  engine::Tweens().Stop(material);
  RunSeconds(2);
  EXPECT_NEAR(material.Float("Air_Clearness"), 0.5f, 0.02f);
}

}  // namespace
