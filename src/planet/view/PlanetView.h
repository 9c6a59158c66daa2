// The 3D view of a scene's planet: a camera that puts the planet at its placement for the current
// window, and the sun over the planet's left shoulder.
#pragma once

#include "engine/render/SceneView.h"
#include "planet/view/PlanetsConfig.h"

namespace verdantOrb {

class PlanetView : public engine::SceneView {
 public:
  /// The planet sits at the origin with a radius of 1.
  PlanetView(const PlanetPlacement& placement, int order = kDefaultOrder);

  /// Where the planet's centre is drawn, in canvas units.
  Vec2 PlanetPoint() const { return camera.focus; }

  PlanetPlacement placement;

 protected:
  void OnUpdate() override { Place(); }

 private:
  void Place();
};

}  // namespace verdantOrb
