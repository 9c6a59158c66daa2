// What the weapons reach in the scene, handed over when the scene is wired rather than looked up: the gun
// controller hands it to the models it makes and mounts, a model hands its projectile the hit it fires for,
// and the weapons pool's projectiles see the scene through the `WeaponsScene` beside the pool. Every
// reference turns null, and the hit does nothing, once its object is gone.
#pragma once

#include "simulation/bonuses/BonusStatisticsController.h"

namespace verdantOrb {

class ObjectsPool;
class Planet3D;

struct ShotTargets {
  /// The planet shots fly at, with its list of the defence rockets they may target.
  Handle<Planet3D> planet;
  /// The bonuses that change the shots' chances.
  Handle<BonusStatisticsController> bonuses;
  /// Where a gun takes its projectiles from.
  Handle<ObjectsPool> pool;
  /// A shot met the planet: the gun that fired it takes the hit.
  Action hitPlanet;

  Planet3D* Planet() const { return planet.Get(); }
  /// The bonus's effect, or 0 without the bonuses.
  float EffectBonus(BonusStaticType type) const {
    BonusStatisticsController* controller = bonuses.Get();
    return controller ? controller->GetEffectBonus(type) : 0;
  }
  void HitPlanet() const {
    if (hitPlanet) hitPlanet();
  }
};

/// Beside the weapons pool: the scene its projectiles fly in. The weapons rig names the planet and the
/// game root the bonuses; a projectile takes it as the pool makes it.
class WeaponsScene : public Component {
 public:
  ShotTargets targets;
};

}  // namespace verdantOrb
