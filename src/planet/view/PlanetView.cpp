/*
 * Keeps a camera facing a planet of radius 1 at the origin, and works out its distance, focus and
 * clip planes again on every update, so a resized window is followed.
 */
#include "planet/view/PlanetView.h"

#include "engine/host/Host.h"

namespace verdantOrb {

PlanetView::PlanetView(const PlanetPlacement& placement, int order) : SceneView(order), placement(placement) {
  camera.fieldOfView = 22;
  Place();
}

void PlanetView::Place() {
  const engine::Viewport& viewport = Device().viewport;
  const float extraHeight = viewport.Canvas().Size().y - engine::Viewport::kLeastHeight;
  // On a canvas 200 units over the least height, a growShare of 0.5 shifts the centre by 100.
  camera.focus = placement.centre + Vec2(0, extraHeight * placement.growShare);
  const float distance = camera.DistanceFor(1, placement.radius, viewport);
  camera.position = Vec3(0, 0, distance);
  camera.target = Vec3(0);
  camera.farPlane = distance * 2;
  camera.nearPlane = distance * 0.05f;
  clearTop = placement.clearTop;
}

}  // namespace verdantOrb
