// What the guns and the planet send flying: the player's rocket, the planet's defence rocket, and the
// laser bolt and meteor that no game code launches yet. Each lives in the weapons pool, sees the scene
// through the `WeaponsScene` beside it, and gives itself back there; once the pool is gone it destroys
// itself instead.
#pragma once

#include <vector>

#include "core/game/GameState.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "planet/pool/ObjectsPool.h"
#include "planet/weapons/ShotTargets.h"

namespace verdantOrb {

/// An explosion: a flash that grows and fades, and sparks; shown and hidden with its node.
class Explosion : public Component {
 public:
  explicit Explosion(const std::string& sparks);
  void Show();
  void Hide();

 private:
  Node& flash;
  engine::ParticleEmitter& emitter;
};

class RocketPlayerBullet : public Component, public IPoolObject, public IChangeStateGame {
 public:
  static constexpr double kLifeSeconds = 10;
  static constexpr double kAfterImpactSeconds = 4;

  RocketPlayerBullet(ObjectsPool* pool, WeaponsScene* scene);

  void Deactivate() override {}
  void Activate(const PoolTemplate& templateObject) override;
  void OnChangeStateGame(StateGameEnum state) override;
  /// Homes on the first targetable defence rocket, else flies straight to `target` in `speedTime` seconds.
  virtual void Init(Vec3 target, float speedTime);
  /// Explodes: at the contact, or where it is when a defence rocket took it down (no contact).
  void DestroyBullet(const engine::Contact* collision);
  void OnContact(const engine::Contact& contact) override;

  bool IsActivity = false;
  /// What a hit on the planet does: handed over by the gun that fires it, and none for a rocket taken
  /// otherwise.
  Action hitPlanet;
  engine::RigidBody& rigidbody;
  Node& mainTransform;
  Node& explosionTransform;
  /// The mass the template was made with, from which every launch starts.
  const float templateMass;

 protected:
  void OnDestroy() override;

 private:
  Routine ReleaseAfter(double seconds);
  Routine Homing(Handle<Node> target, float speedTime);
  void Release();

  Handle<ObjectsPool> pool;
  Handle<WeaponsScene> scene;
  RoutineHandle release;
  RoutineHandle homing;
  bool isPause = false;
  Vec3 velocity{0};
};

class RocketDefenseFly : public Component, public IPoolObject, public IChangeStateGame {
 public:
  static constexpr double kAfterExplosionSeconds = 3;

  RocketDefenseFly(ObjectsPool* pool, WeaponsScene* scene);

  void Deactivate() override {}
  void Activate(const PoolTemplate& templateObject) override;
  void OnChangeStateGame(StateGameEnum state) override;
  /// Flies the path in `speedTime` seconds; with the ProtectionMissiles chance it blows up on the way.
  void Init(float speedTime, std::vector<Vec3> path);
  /// Shot down by the plasma beam.
  void DestroyAttack();
  /// Explodes and is given back 3 s later. Once only: a second call changes nothing.
  void DestroyRocket();
  void OnContact(const engine::Contact& contact) override;

  /// Flying its path, not yet exploded.
  bool IsFlying() const { return isFlying; }
  bool IsExploded() const { return isExploded; }

  engine::RigidBody& rigidbody;
  Node& mainTransform;
  Node& explosionTransform;
  std::string rocketStartClickAudioClip = "alarm";
  std::string rocketDamageClickAudioClip = "hit";
  std::string rocketFallClickAudioClip = "explosion";
  bool isFallRocket = false;
  float currentSpeed = 0;

 protected:
  void OnDestroy() override;

 private:
  /// What the path flight's tween belongs to, so that it pauses and stops alone.
  struct Flight : Tracked {};

  Routine ReleaseAfter(double seconds);
  Routine SelfDestruct(double seconds);
  void Arrive();
  /// Shot down: explodes, leaves the list, is heard and counted.
  void ShotDown();
  void Release();

  Flight doPath;
  Handle<ObjectsPool> pool;
  Handle<WeaponsScene> scene;
  RoutineHandle release;
  RoutineHandle selfDestruct;
  bool isFlying = false;
  bool isExploded = false;
};

/// A bolt of light that flies to the planet; a shield stops it unless it breaches it.
class LaserGun : public Component, public IPoolObject {
 public:
  static constexpr double kLifeSeconds = 12;
  static constexpr double kAfterImpactSeconds = 3;

  LaserGun(ObjectsPool* pool, WeaponsScene* scene);

  void Activate(const PoolTemplate& templateObject) override;
  void Init(Color color, std::function<void(bool)> endShoot);
  void OnContact(const engine::Contact& contact) override;

  Node& mainTransform;
  engine::MeshRenderer& meshRenderer;
  engine::Material laserMaterial;
  float speed = 6;
  engine::RigidBody& rigidbody;
  Node& explosionTransform;
  engine::Material* newMaterialLaser = nullptr;
  bool isCanBreachShield = false;
  bool canContact = false;

 private:
  Routine Fly();
  Routine ReleaseAfter(double seconds);
  void Explode();
  void Release();

  std::function<void(bool)> IsSuccessfullyAction;
  Handle<ObjectsPool> pool;
  Handle<WeaponsScene> scene;
  RoutineHandle release;
  RoutineHandle flight;
};

/// A rock that falls on its target and bursts there.
class MeteorEffectFly : public Component, public IPoolObject {
 public:
  static constexpr double kLifeSeconds = 10;
  static constexpr double kAfterImpactSeconds = 4;

  explicit MeteorEffectFly(ObjectsPool* pool);

  void Activate(const PoolTemplate& templateObject) override;
  void Init(Vec3 target, float speedTime);
  void OnContact(const engine::Contact& contact) override;

  engine::RigidBody& rigidbody;
  Explosion& MeteorExplosionParticleSystem;
  Node& meteorTransform;
  const float templateMass;

 private:
  Routine ReleaseAfter(double seconds);
  void Release();

  Handle<ObjectsPool> pool;
  RoutineHandle release;
};

/// The pool's templates of the weapons' objects.
struct WeaponTemplates {
  static std::shared_ptr<const PoolTemplate> PlayerRocket();
  static std::shared_ptr<const PoolTemplate> DefenseRocket();
  static std::shared_ptr<const PoolTemplate> HitMark();
  static std::shared_ptr<const PoolTemplate> LaserBolt();
  static std::shared_ptr<const PoolTemplate> Meteor();
};

/// Gives a pooled object back to its pool, or destroys it when the pool is gone.
void GiveBack(Node& object, const Handle<ObjectsPool>& pool);

}  // namespace verdantOrb
