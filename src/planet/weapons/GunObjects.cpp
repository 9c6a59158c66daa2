/*
 * Builds a weapon model by name, puts the gun of its kind on it and fires it, and does the same
 * for the event laser. A shot runs in two steps: Shoot stores the callback and the target and sets
 * the animator's trigger, then events in the clip open the beam or re-arm the gun. The plasma beam
 * casts from its own update while its window is open, whereas the rocket gun hands a pooled rocket
 * its target and lets go of it. The beam and the laser's stream read their gun's `targets` by
 * reference, so they see whatever is assigned there after the model is built.
 */
#include "planet/weapons/GunObjects.h"

#include "engine/physics/Physics.h"
#include "planet/pool/ObjectsPool.h"
#include "planet/view/Planet3D.h"
#include "planet/weapons/Projectiles.h"
#include "planet/weapons/WeaponsLook.h"

namespace verdantOrb {
namespace {

/// How far the beam's light reaches when it meets nothing.
constexpr float kOpenBeamLength = 12;

// Runs `action` when the clip raises the event called `name`; other events of the clip are passed
// over. A model without an animator gets no connection.
void OnClipEvent(engine::Animator* animator, const Component& owner, const std::string& name, Action action) {
  if (!animator) return;
  animator->onEvent.Connect(owner, [name, action = std::move(action)](const std::string& event) {
    if (event == name) action();
  });
}

}  // namespace

// GunObject

GunObject::GunObject() : gunAnimator(node.Get<engine::Animator>()), bulletTransform(node.Find("muzzle")) {}

// The model is built first because the gun constructors look up its animator, "muzzle" and "beam"
// nodes at once. A kind other than "Rocket" or "Plasma" gets the base gun, which only makes a
// sound.
GunObject& GunObject::Spawn(Node& parent, const std::string& modelName) {
  const ModelLook& look = WeaponsLook::Shared()->Model(modelName);
  Node& model = BuildModel(parent, modelName, look);
  if (look.kind == "Rocket") return model.Add<RocketGunObject>();
  if (look.kind == "Plasma") return model.Add<PlasmaGunObject>();
  return model.Add<GunObject>();
}

void GunObject::Shoot(Vec3 /*target*/, Action /*canNextShoot*/) { Sounds().Play(shootAudioClip); }

// The plasma gun

PlasmaGunObject::PlasmaGunObject() : plasmaBulletGun(node.Find("beam").Add<PlasmaBulletGun>(targets)) {
  // At this point `targets` is still empty. The beam holds a reference to it, not a copy, so it
  // sees the value assigned once the gun exists.
  shootAudioClip = "plasma";
  OnClipEvent(gunAnimator, *this, "ActivateLaser", [this] { plasmaBulletGun.ActivateLaser(); });
  OnClipEvent(gunAnimator, *this, "DeactivateLase", [this] { plasmaBulletGun.DeactivateLase(); });
}

void PlasmaGunObject::Shoot(Vec3 /*target*/, Action canNextShoot) {
  Sounds().Play(shootAudioClip);
  // The beam must know its muzzle, target and callback before the trigger starts the clip that
  // opens it.
  plasmaBulletGun.Init(bulletTransform, std::move(canNextShoot));
  if (gunAnimator) gunAnimator->SetTrigger("IsShoot");
}

void PlasmaBulletGun::OnCreate() {
  glow = node.TryFind("beamGlow");
  end = node.TryFind("beamEnd");
  Node& hitPoint = node.AddChild("impact");
  impact = &AddSparks(hitPoint, "impact");
  ShowBeam(false);
}

void PlasmaBulletGun::Init(Node& muzzle, Action next) {
  bulletTransform = &muzzle;
  canNextShoot = std::move(next);
  // A shot at a rocket leaves the beam turned towards it; without this reset the next shot at the
  // planet would be drawn at that old angle.
  node.rotation = kNoRotation;
  const Planet3D* planet = targets.Planet();
  Node* rocket = planet ? planet->GetRocket() : nullptr;
  target = rocket;
  // The kind of shot is settled here for the whole window: a rocket that appears later does not
  // turn a planet shot into a rocket shot.
  isNeedDestroyRocket = rocket != nullptr;
}

void PlasmaBulletGun::ActivateLaser() {
  isShooting = true;
  ShowBeam(true);
}

// The light goes out before the callback runs, so a callback that starts another shot finds this
// one closed.
void PlasmaBulletGun::DeactivateLase() {
  isShooting = false;
  isNeedDestroyRocket = false;
  ShowBeam(false);
  if (canNextShoot) canNextShoot();
}

void PlasmaBulletGun::ShowBeam(bool isShown) {
  isOpen = isShown;
  if (glow) glow->SetActive(isShown);
  if (end) end->SetActive(isShown);
}

void PlasmaBulletGun::Reach(float distance) {
  if (!glow) return;
  // In the beam's own units, which the model's scale stretches.
  const float local = distance / std::max(node.WorldScale().z, 1e-4f);
  // The light is centred halfway along the beam and scaled by half its length. At distance 6 and
  // world scale 0.5, `local` is 12 and both values are 6, so a mesh running from -1 to 1 covers 0
  // to 12.
  glow->position.z = local / 2;
  glow->scale.z = local / 2;
  // A glowing round end where the beam stops, rather than the flat cap of its cylinder.
  if (end) end->position.z = local;
}

void PlasmaBulletGun::OnUpdate() {
  engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
  // `isOpen` keeps the light drawn for the whole window, while `isShooting` drops at the first
  // valid hit, so one window does damage at most once.
  if (!isOpen || !world || !bulletTransform) return;
  const Vec3 from = bulletTransform->WorldPosition();
  if (isNeedDestroyRocket) {
    // The target is a handle and may go empty during the window. The beam then keeps its last
    // direction and its open length.
    if (target) node.LookAt(target->WorldPosition());
    const float toTarget = target ? glm::length(target->WorldPosition() - from) : kOpenBeamLength;
    Reach(toTarget);
    if (!isShooting) return;
    const auto hit = world->BoxCast(from, Vec3(kBoxHalfSize), node.WorldRotation(), node.Forward(), kRange);
    if (!hit) return;
    // Something other than a live defence rocket in the way does not use up the shot; the box is
    // cast again on the next frame.
    if (auto* rocket = hit->collider->node.Get<RocketDefenseFly>(); rocket && !rocket->IsExploded()) {
      Reach(hit->distance);
      impact->node.SetWorldPosition(hit->point);
      impact->Emit(impact->look.burst);
      rocket->DestroyAttack();
      isShooting = false;
    }
    return;
  }
  const auto hit = world->RayCast(from, bulletTransform->Forward(), kRange);
  Reach(hit ? hit->distance : kOpenBeamLength);
  if (!isShooting) return;
  // A miss leaves `isShooting` set, so the ray is tried again each frame until the window closes.
  if (!hit) {
    Log::Info("Did not Hit");
    return;
  }
  isShooting = false;
  Log::Info("Did Hit");
  impact->node.SetWorldPosition(hit->point);
  impact->Emit(impact->look.burst);
  // The first thing the ray meets ends the shot, but only a node tagged "Planet" counts as a
  // planet hit.
  if (hit->collider->node.tag == "Planet") targets.HitPlanet();
}

// The rocket gun

void RocketGunAnimation::ActivateCanShoot() {
  if (canNextShoot) canNextShoot();
}

RocketGunObject::RocketGunObject()
    : rocketPlayerBullet(WeaponTemplates::PlayerRocket()),
      speedBullet(WeaponsLook::Shared()->speedBullet),
      rocketGunAnimation(node.Add<RocketGunAnimation>()),
      muzzleFlash(bulletTransform.Get<engine::ParticleEmitter>()) {
  shootAudioClip = "rocket";
  OnClipEvent(gunAnimator, *this, "ActivateCanShoot", [this] { rocketGunAnimation.ActivateCanShoot(); });
}

// Without a pool no rocket flies, yet the flash and the clip still play, so the clip's event can
// still re-arm the gun.
void RocketGunObject::Shoot(Vec3 target, Action canNextShoot) {
  Sounds().Play(shootAudioClip);
  rocketGunAnimation.canNextShoot = std::move(canNextShoot);
  ObjectsPool* pool = targets.pool.Get();
  Node* copy = pool ? pool->InstantiateFromPool(rocketPlayerBullet, bulletTransform.WorldPosition(),
                                                kNoRotation, PoolType::Bullet)
                    : nullptr;
  if (auto* rocket = copy ? copy->Get<RocketPlayerBullet>() : nullptr) {
    // The rocket may outlive this gun: the hit holds the gun controller by a handle.
    rocket->hitPlanet = targets.hitPlanet;
    // `speedBullet` is taken as `speedTime`, the seconds of flight, so a larger value gives a
    // slower rocket.
    rocket->Init(target, speedBullet);
  }
  if (muzzleFlash) muzzleFlash->Emit(muzzleFlash->look.burst);
  if (gunAnimator) gunAnimator->SetTrigger("IsShoot");
}

// The event laser

void LaserGunParticle::Init(std::function<void(bool)> callback) {
  // A callback still waiting from an earlier shot is answered before it is replaced, so no event
  // is left without its answer.
  if (IsSuccessfullyAction) Answer();
  IsSuccessfullyAction = std::move(callback);
}

void LaserGunParticle::Answer() {
  // The callback is taken out before it is called. A second Answer then finds nothing, and a
  // callback that fires the laser again does not have its new callback wiped.
  auto callback = std::exchange(IsSuccessfullyAction, nullptr);
  if (!callback) return;
  const float penetration = targets.EffectBonus(BonusStaticType::ShieldPenetration);
  const Planet3D* planet = targets.Planet();
  const bool isShieldUp = planet && planet->IsActiveShield();
  // With a bonus of 0.25 a draw of 0.2 passes even a raised shield, while 0.3 passes only if the
  // shield is down. No planet counts as no shield.
  callback(Dice().Fraction() < penetration || !isShieldUp);
}

LaserGunObject::LaserGunObject()
    : gunAnimator(node.Get<engine::Animator>()),
      bulletGun(node.Find("stream").Add<LaserGunParticle>(targets)),
      shootParticleSystem(*node.Find("muzzle").Get<engine::ParticleEmitter>()),
      laserParticleSystem(*node.Find("stream").Get<engine::ParticleEmitter>()) {
  // The stream's end is what gives the answer, so the caller hears back only after the sparks have
  // died out.
  laserParticleSystem.onStopped.Connect(*this, [this] {
    Log::Error("LaserGunParticle");
    bulletGun.Answer();
  });
}

LaserGunObject& LaserGunObject::Spawn(Node& parent) {
  Node& model = BuildModel(parent, "LaserGun", WeaponsLook::Shared()->Model("LaserGun"));
  return model.Add<LaserGunObject>();
}

void LaserGunObject::Shoot(Color infoColor, std::function<void(bool)> isCanStartEvent) {
  Sounds().Play(shootAudioClip);
  shootParticleSystem.look.startColour = infoColor;
  for (engine::ColourKey& key : laserParticleSystem.look.colourKeys) {
    // Only the colour is replaced; each key keeps its own alpha, and with it the way the stream
    // fades.
    key.colour = Color(Vec3(infoColor), key.colour.a);
  }
  bulletGun.Init(std::move(isCanStartEvent));
  if (const Planet3D* planet = targets.Planet()) {
    laserParticleSystem.node.LookAt(planet->node.WorldPosition());
  }
  shootParticleSystem.Play();
  laserParticleSystem.Play();
  if (gunAnimator) gunAnimator->SetTrigger("IsShoot");
}

}  // namespace verdantOrb
