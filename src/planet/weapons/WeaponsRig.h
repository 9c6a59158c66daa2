// The weapons' side of the game scene: the collision world, the pool of rockets and hit marks with the
// scene its projectiles see, the gun's and the laser's mounts, the defence rockets' path with its two
// zones, and the colliders of the planet and its shield.
#pragma once

#include "planet/pool/ObjectsPool.h"
#include "planet/weapons/GunObjects.h"
#include "planet/weapons/ShotTargets.h"

namespace verdantOrb {

class Planet3D;

struct WeaponsRig {
  ObjectsPool& pool;
  Node& gunMount;
  LaserGunObject& laserGun;
  /// Names the planet; the game root adds the bonuses.
  WeaponsScene& scene;
};

/// Builds it under `root`, hands the planet its pool, templates, path and hit place, and the pool's
/// projectiles the planet.
WeaponsRig BuildWeapons(Node& root, Planet3D& planet);

/// The pool's rows: player rockets, defence rockets and hit marks made ahead; bolts and meteors on demand.
std::vector<PoolTypeObjects> WeaponPoolRows();

}  // namespace verdantOrb
