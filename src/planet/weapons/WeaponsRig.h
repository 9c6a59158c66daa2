// The weapons' side of the game scene: the collision world, the pool of rockets and hit marks, the gun's
// and the laser's mounts, the defence rockets' path with its two zones, and the colliders of the planet
// and its shield.
#pragma once

#include "planet/pool/ObjectsPool.h"
#include "planet/weapons/GunObjects.h"

namespace verdantOrb {

class Planet3D;

struct WeaponsRig {
  ObjectsPool& pool;
  Node& gunMount;
  LaserGunObject& laserGun;
};

/// Builds it under `root` and hands the planet its pool, templates, path and hit place.
WeaponsRig BuildWeapons(Node& root, Planet3D& planet);

/// The pool's rows: player rockets, defence rockets and hit marks made ahead; bolts and meteors on demand.
std::vector<PoolTypeObjects> WeaponPoolRows();

}  // namespace verdantOrb
