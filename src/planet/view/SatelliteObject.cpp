/*
 * Builds a satellite as a pivot at its parent's centre with the craft set off from it, so turning
 * the pivot carries the craft round its orbit while the animator spins the craft about itself.
 * Spawn draws nothing at random: until Init has run, speedRotate is 0 and Rotate moves nothing.
 */
#include "planet/view/SatelliteObject.h"

#include "engine/base/Random.h"
#include "engine/time/Clock.h"

namespace verdantOrb {

using engine::Dice;
using engine::Node;

std::shared_ptr<const SatelliteLook> SatelliteLook::Shared() {
  static const auto shared =
      std::make_shared<const SatelliteLook>(engine::LoadConfig<SatelliteLook>("config/satellite.json"));
  return shared;
}

void SatelliteFlyAnimator::OnUpdate() {
  node.Rotate(engine::Clock().Delta() * tumbleSpeed * multiplierRotate, engine::kUp);
}

SatelliteObject& SatelliteObject::Spawn(Node& parent, engine::Quat rotation, const SatelliteLook& look) {
  Node& pivot = parent.AddChild("satellite");
  pivot.rotation = rotation;
  Node& craft = BuildModel(pivot, "craft", look.model);
  craft.position = Vec3(0, look.orbitRadius, 0);
  auto& satellite = pivot.Add<SatelliteObject>();
  satellite.speedVector = look.speedVector;
  satellite.flyAnimator = &craft.Add<SatelliteFlyAnimator>();
  satellite.flyAnimator->tumbleSpeed = look.tumbleSpeed;
  return satellite;
}

void SatelliteObject::Init() {
  rotateVector = Dice().Fraction() > 0.5f ? engine::kForward : -engine::kForward;
  // Degrees per second: a draw of 12 makes a full orbit last 30 seconds.
  speedRotate = Dice().Range(speedVector.x, speedVector.y);
  multiplierRotate = Dice().Fraction() > 0.5f ? 1.f : -1.f;
  if (flyAnimator) flyAnimator->multiplierRotate = multiplierRotate;
}

void SatelliteObject::ReInit() {
  // No new draw here, so a reused satellite keeps its orbit, speed and turn.
  if (flyAnimator) flyAnimator->multiplierRotate = multiplierRotate;
}

void SatelliteObject::Rotate() {
  if (!IsActive()) return;
  node.Rotate(engine::Clock().Delta() * speedRotate, rotateVector);
}

}  // namespace verdantOrb
