/*
 * Builds the weapons branch of the scene and ties it to the planet. The planet and its shield get
 * colliders, and the pool gets a component naming the planet. In return the planet gets pointers
 * to the pool, the path steps and its own node, along with the templates and the hit place. The
 * gun mount is left empty, while the laser is spawned, aimed and parked out of view.
 */
#include "planet/weapons/WeaponsRig.h"

#include "engine/physics/Physics.h"
#include "planet/view/Planet3D.h"
#include "planet/view/RocketZones.h"
#include "planet/weapons/Projectiles.h"
#include "planet/weapons/WeaponsLook.h"

namespace verdantOrb {
namespace {

using engine::Collider;
using engine::ColliderShape;

constexpr int kRocketsAhead = 3;
constexpr int kHitMarksAhead = 4;

}  // namespace

// A count of zero means no copies are made ahead for that type.
std::vector<PoolTypeObjects> WeaponPoolRows() {
  return {{PoolType::Bullet, kRocketsAhead, {WeaponTemplates::PlayerRocket()}},
          {PoolType::DefenseRocket, kRocketsAhead, {WeaponTemplates::DefenseRocket()}},
          {PoolType::HitEffect, kHitMarksAhead, {WeaponTemplates::HitMark()}},
          {PoolType::Laser, 0, {WeaponTemplates::LaserBolt()}},
          {PoolType::Meteor, 0, {WeaponTemplates::Meteor()}}};
}

WeaponsRig BuildWeapons(Node& root, Planet3D& planet) {
  const WeaponsLook& look = *WeaponsLook::Shared();
  Node& weapons = root.AddChild("Weapons");
  weapons.Add<engine::PhysicsWorld>();

  // The planet and its bubble are what shots meet.
  planet.node.Add<Collider>(ColliderShape::Sphere, Vec3(1));
  planet.shieldTransform.Add<Collider>(ColliderShape::Sphere, Vec3(1));

  Node& poolNode = weapons.AddChild("weaponsPool");
  // Beside the pool before it makes its copies, which take it as they are made.
  auto& scene = poolNode.Add<WeaponsScene>();
  // The bonuses stay unset here, so EffectBonus answers 0 until the game root names them.
  scene.targets.planet = planet;
  auto& pool = poolNode.Add<ObjectsPool>(WeaponPoolRows(), false);
  planet.weaponsPool = &pool;
  planet.hit = WeaponTemplates::HitMark();
  planet.rocketTemplate = WeaponTemplates::DefenseRocket();
  planet.hitParentTransform = &planet.node;
  planet.hitPosVector3 = look.hitPosVector3;
  planet.hitEulerAnglesVector3 = look.hitEulerAnglesVector3;

  Node& path = weapons.AddChild("pathRocket");
  // Pointers from an earlier build would otherwise stay in the list ahead of the new steps.
  planet.pathRocketList.clear();
  for (const Vec3 point : look.rocketPath) {
    Node& step = path.AddChild("point");
    step.position = point;
    // The planet keeps pointers to these nodes in the order of the config, so they must live as
    // long as the path is used.
    planet.pathRocketList.push_back(&step);
  }
  Node& activate = weapons.AddChild("RocketActivate");
  activate.position = look.rocketActivatePoint;
  activate.Add<Collider>(ColliderShape::Box, look.rocketZoneSize, true);
  activate.Add<RocketActivate>(planet);
  Node& deactivate = weapons.AddChild("RocketDeactivate");
  deactivate.position = look.rocketDeactivatePoint;
  deactivate.Add<Collider>(ColliderShape::Box, look.rocketZoneSize, true);
  deactivate.Add<RocketDeactivate>(planet);

  Node& gunMount = weapons.AddChild("gunTransform");
  gunMount.position = look.gunMount;
  Node& laserMount = weapons.AddChild("laserTransform");
  laserMount.position = look.laserMount;
  LaserGunObject& laser = LaserGunObject::Spawn(laserMount);
  // Aimed before it is moved away, so that its direction is the one from the mount.
  laser.node.LookAt(planet.node.WorldPosition());
  // The position is relative to the mount: with the default points, (-4, -4, 2) minus (-1, -1, 2)
  // gives (-3, -3, 0).
  laser.node.position = look.laserAwayPoint - look.laserMount;
  laser.node.SetActive(false);
  return {pool, gunMount, laser, scene};
}

}  // namespace verdantOrb
