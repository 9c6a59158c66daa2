// The gun models the gun controller makes and fires, and the event laser's gun. A model's shot clip drives
// its shot through the clip's events: the plasma beam opens at "ActivateLaser" and closes at
// "DeactivateLase"; the rocket gun re-arms at "ActivateCanShoot".
#pragma once

#include <functional>

#include "engine/render/Particles.h"
#include "engine/scene/Animator.h"
#include "planet/pool/PoolType.h"
#include "planet/weapons/ShotTargets.h"

namespace verdantOrb {

class GunObject : public Component {
 public:
  GunObject();

  /// The model of that name from config/weapons.json, with the gun of its kind, under `parent`.
  static GunObject& Spawn(Node& parent, const std::string& modelName);

  /// The base plays the shot sound and never calls `canNextShoot`.
  virtual void Shoot(Vec3 target, Action canNextShoot);

  /// What the model and its shots reach; the gun controller hands it over as it makes the model.
  ShotTargets targets;
  engine::Animator* gunAnimator;
  /// The muzzle.
  Node& bulletTransform;
  std::string shootAudioClip = "shot";
};

/// The beam of the plasma gun: while its window is open it casts each frame, a box at the first
/// targetable defence rocket or else a ray at the planet, until it meets something it may hit.
class PlasmaBulletGun : public Component {
 public:
  static constexpr float kRange = 150;
  /// Half the side of the box a rocket shot casts, in planet radii: a little wider than a rocket.
  static constexpr float kBoxHalfSize = 0.15f;

  /// What the beam aims at and hits: its model's.
  explicit PlasmaBulletGun(const ShotTargets& targets) : targets(targets) {}

  void Init(Node& muzzle, Action next);
  void ActivateLaser();
  void DeactivateLase();

  bool isShooting = false;
  bool isNeedDestroyRocket = false;
  Node* bulletTransform = nullptr;
  Action canNextShoot;
  Handle<Node> target;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  /// The light of the beam, stretched to what it reaches.
  void ShowBeam(bool isShown);
  void Reach(float distance);

  const ShotTargets& targets;
  Node* glow = nullptr;
  Node* end = nullptr;
  engine::ParticleEmitter* impact = nullptr;
  bool isOpen = false;
};

class PlasmaGunObject : public GunObject {
 public:
  PlasmaGunObject();
  void Shoot(Vec3 target, Action canNextShoot) override;

  PlasmaBulletGun& plasmaBulletGun;
};

/// On the rocket model's animated part: re-arms the gun when the clip says so.
class RocketGunAnimation : public Component {
 public:
  void ActivateCanShoot();

  Action canNextShoot;
};

class RocketGunObject : public GunObject {
 public:
  RocketGunObject();
  void Shoot(Vec3 target, Action canNextShoot) override;

  std::shared_ptr<const PoolTemplate> rocketPlayerBullet;
  float speedBullet;
  RocketGunAnimation& rocketGunAnimation;

 private:
  engine::ParticleEmitter* muzzleFlash = nullptr;
};

/// On the laser's stream of sparks: answers the event that fired it once the stream has died out.
class LaserGunParticle : public Component {
 public:
  /// The shield and the bonus it answers by: its gun's.
  explicit LaserGunParticle(const ShotTargets& targets) : targets(targets) {}

  void Init(std::function<void(bool)> callback);
  /// The answer: the laser passes when a random fraction is below the ShieldPenetration bonus, or when no
  /// shield is up.
  void Answer();

  std::function<void(bool)> IsSuccessfullyAction;

 private:
  const ShotTargets& targets;
};

/// The event laser's gun: it only plays its sparks, in the event's colour, and answers whether the event
/// may start.
class LaserGunObject : public Component {
 public:
  LaserGunObject();

  static LaserGunObject& Spawn(Node& parent);

  void Shoot(Color infoColor, std::function<void(bool)> isCanStartEvent);

  /// The planet it fires at and the bonuses of its answer; the gun controller hands them over as it
  /// mounts the laser.
  ShotTargets targets;
  engine::Animator* gunAnimator;
  LaserGunParticle& bulletGun;
  std::string shootAudioClip = "laser";
  engine::ParticleEmitter& shootParticleSystem;
  engine::ParticleEmitter& laserParticleSystem;
};

}  // namespace verdantOrb
