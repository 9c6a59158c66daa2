/*
 * Flies the weapons' pooled objects, from leaving the pool to impact and back, and builds the
 * templates the pool makes them from. Activate resets an object as it is taken, Init launches it,
 * a contact or the end of its path blows it up, and a delayed routine then releases it. The
 * explosion is a child node that may be hung on whatever was hit, so it has to be brought home
 * before its owner is used again. The two rockets listen to the game state and hold their flight
 * outside of play. They also settle between them which one handles their collision, so that it
 * counts once.
 */
#include "planet/weapons/Projectiles.h"

#include <glm/gtc/quaternion.hpp>

#include "core/game/GameManager.h"
#include "planet/pool/MaterialHit.h"
#include "planet/view/Planet3D.h"
#include "planet/weapons/WeaponsLook.h"
#include "services/achievements/AchievementsController.h"

namespace verdantOrb {
namespace {

using engine::Collider;
using engine::ColliderShape;
using engine::Contact;
using engine::Material;
using engine::MeshRenderer;
using engine::MeshShape;
using engine::RigidBody;

constexpr float kFlashSize = 0.32f;
constexpr float kFlashGrowSeconds = 0.18f;
constexpr float kFlashFadeSeconds = 0.5f;

// Without an awake manager this is false, so a launch then starts paused.
bool IsGame() {
  return GameManager::IsAwake() && GameManager::Instance().CurrentStateGame == StateGameEnum::Game;
}

/// What a projectile's pool reaches in the scene, or nothing once the pool's side is gone.
const ShotTargets& TargetsOf(const Handle<WeaponsScene>& scene) {
  // Static, because a reference to it is returned and must outlive the call.
  static const ShotTargets none;
  const WeaponsScene* found = scene.Get();
  return found ? found->targets : none;
}

void ListenToGameState(IChangeStateGame& listener) {
  // The manager may not exist yet when a projectile is made, or may be gone already when one is
  // destroyed, so both helpers check first.
  if (GameManager::IsAwake()) GameManager::Instance().AddChangeStateListener(listener);
}

void StopListening(IChangeStateGame& listener) {
  if (GameManager::IsAwake()) GameManager::Instance().RemoveChangeStateListener(listener);
}

Node& ExplosionNode(Node& parent, const std::string& sparks) {
  Node& explosion = parent.AddChild("explosion");
  explosion.Add<Explosion>(sparks);
  explosion.SetActive(false);
  return explosion;
}

void ShowExplosion(Node& explosion) {
  explosion.SetActive(true);
  if (auto* effect = explosion.Get<Explosion>()) effect->Show();
}

/// A pooled object of a model: its parts under "body", a collider and a body of its own.
Node& BuildPooled(Node& parent, const std::string& model, float radius, bool isKinematic) {
  Node& root = BuildModel(parent, model, WeaponsLook::Shared()->Model(model));
  root.Add<Collider>(ColliderShape::Sphere, Vec3(radius));
  root.Add<RigidBody>().isKinematic = isKinematic;
  return root;
}

std::shared_ptr<const PoolTemplate> Template(std::string name, std::function<Node&(Node&)> build) {
  return std::make_shared<const PoolTemplate>(PoolTemplate{std::move(name), std::move(build)});
}

/// A projectile of a model, with its collider and body, that goes back to the pool it was made in and
/// flies in the scene beside that pool.
template <class Projectile>
std::shared_ptr<const PoolTemplate> ProjectileTemplate(const std::string& model, float radius,
                                                       bool isKinematic, bool isTrigger = false) {
  // The captures are copies: the template is kept in a static and builds objects long after these
  // arguments are gone. `parent` is the pool's own node, which is where the pool and scene are
  // looked up.
  return Template(model, [=](Node& parent) -> Node& {
    // Body, collider and the "body" part must be in place before the projectile is added, because
    // its constructor looks them up and dereferences the rigid body.
    Node& root = BuildPooled(parent, model, radius, isKinematic);
    root.Get<Collider>()->isTrigger = isTrigger;
    // Chosen by constructor: a projectile that accepts a scene gets one, and one that takes only
    // the pool, such as the meteor, does not.
    if constexpr (std::is_constructible_v<Projectile, ObjectsPool*, WeaponsScene*>) {
      root.Add<Projectile>(parent.Get<ObjectsPool>(), parent.Get<WeaponsScene>());
    } else {
      root.Add<Projectile>(parent.Get<ObjectsPool>());
    }
    return root;
  });
}

}  // namespace

// The object may be gone after this call, so it is the last thing each Release does.
void GiveBack(Node& object, const Handle<ObjectsPool>& pool) {
  if (pool) {
    pool->DestroyFromPool(object);
  } else {
    object.Destroy();
  }
}

// Explosion

Explosion::Explosion(const std::string& sparks)
    : flash(node.AddChild("flash")), emitter(AddSparks(node, sparks)) {
  Material material("FlashMaterial", "glow");
  material.blending = engine::Blending::Additive;
  material.Colour("_TintColor") = Color(1, 0.72f, 0.32f, 1);
  flash.Add<MeshRenderer>(MeshShape::Sphere, material);
  flash.scale = Vec3(0);
}

// Safe to call on a reused explosion: leftover sparks and a flash still in motion are dropped
// first, or two tweens would write the same scale. The flash takes 0.18 + 0.5 = 0.68 s, well
// inside the 3 or 4 s before its owner is released.
void Explosion::Show() {
  emitter.Clear();
  emitter.Play();
  Tweens().Stop(flash);
  flash.scale = Vec3(0.02f);
  Animate(flash)
      .To(flash.scale, Vec3(kFlashSize), kFlashGrowSeconds, engine::Ease::OutQuad)
      .To(flash.scale, Vec3(0), kFlashFadeSeconds, engine::Ease::InQuad);
}

void Explosion::Hide() {
  Tweens().Stop(flash);
  flash.scale = Vec3(0);
  emitter.Clear();
}

// RocketPlayerBullet

RocketPlayerBullet::RocketPlayerBullet(ObjectsPool* pool, WeaponsScene* scene)
    : rigidbody(*node.Get<RigidBody>()),
      mainTransform(node.Find("body")),
      explosionTransform(ExplosionNode(node, "explosion")),
      templateMass(rigidbody.mass),
      pool(pool),
      scene(scene) {
  // Registered once for the object's life rather than per launch; OnDestroy takes it off again.
  // `templateMass` is read through `rigidbody`, so that member must stay declared first.
  ListenToGameState(*this);
}

void RocketPlayerBullet::OnDestroy() { StopListening(*this); }

void RocketPlayerBullet::Activate(const PoolTemplate& /*templateObject*/) {
  // The last gun's callback must not survive into the next use. The gun therefore sets it after
  // taking the rocket from the pool.
  hitPlanet = nullptr;
  release.Stop();
  // A rocket that hits nothing goes back after this time; an impact replaces the timer with its
  // own.
  release = StartRoutine(ReleaseAfter(kLifeSeconds));
}

Routine RocketPlayerBullet::ReleaseAfter(double seconds) {
  co_await Seconds(seconds);
  Release();
}

void RocketPlayerBullet::Release() {
  release.Stop();
  homing.Stop();
  // After a hit the explosion hangs on the struck node. Left there, it would be missing from the
  // rocket's next flight and would share the fate of that node.
  explosionTransform.SetParent(node);
  explosionTransform.SetActive(false);
  GiveBack(node, pool);
}

void RocketPlayerBullet::Init(Vec3 target, float speedTime) {
  const Planet3D* planet = TargetsOf(scene).Planet();
  Node* rocket = planet ? planet->GetRocket() : nullptr;
  explosionTransform.SetParent(node);
  explosionTransform.SetActive(false);
  // A targetable defence rocket takes precedence over `target`, which is then not used at all.
  if (rocket) {
    homing.Stop();
    homing = StartRoutine(Homing(rocket, speedTime));
    return;
  }
  node.LookAt(target);
  // The previous impact left the body kinematic, and a kinematic body is not carried by its
  // velocity.
  rigidbody.isKinematic = false;
  rigidbody.WakeUp();
  mainTransform.SetActive(true);
  IsActivity = true;
  // Covers the distance in `speedTime` seconds: 6 units in 1.5 s gives 4 units per second. The
  // lower bound keeps a zero time from dividing by zero.
  rigidbody.velocity = (target - node.WorldPosition()) / std::max(speedTime, 0.01f);
  // From the template's mass, so that launches do not compound it.
  rigidbody.mass = templateMass * node.scale.x * node.scale.x;
  // Launched outside of play, the rocket stores its velocity and sleeps; OnChangeStateGame gives
  // the velocity back when play resumes.
  isPause = !IsGame();
  if (isPause) {
    velocity = rigidbody.velocity;
    rigidbody.Sleep();
  }
}

// Steers a kinematic body by hand, one step a frame. The target is a handle tested again on each
// pass, because it may be destroyed or go back to its pool during either wait.
Routine RocketPlayerBullet::Homing(Handle<Node> target, float speedTime) {
  if (!target) co_return;
  node.LookAt(target->WorldPosition());
  rigidbody.isKinematic = true;
  mainTransform.SetActive(true);
  IsActivity = true;
  const float speed =
      glm::length(target->WorldPosition() - node.WorldPosition()) / std::max(speedTime, 0.01f);
  co_await NextFrame();
  while (target && target->IsActiveInTree()) {
    const Vec3 position = node.WorldPosition();
    const Vec3 offset = target->WorldPosition() - position;
    // The step is a share of the offset that is left, not a fixed length. From 8 units with
    // `speedTime` 2, `speed` is 4; a frame of 0.02 s covers 8% of the offset, 0.64 units at first
    // and less as the rocket closes in.
    rigidbody.MovePosition(position + offset * Clock().Delta() * speed);
    // A zero offset has no direction to look along.
    if (glm::length(offset) > 0) rigidbody.MoveRotation(engine::LookRotation(offset));
    co_await NextFrame();
    co_await Until([this] { return !isPause; });
  }
  // The target went back to the pool before it was reached: with nothing left to meet, it blows up here.
  if (IsActivity) DestroyBullet(nullptr);
}

void RocketPlayerBullet::OnChangeStateGame(StateGameEnum state) {
  // Each state other than Game counts as a pause. Homing waits on this flag, and a rocket in free
  // flight is held by putting its body to sleep.
  isPause = state != StateGameEnum::Game;
  if (!isPause) {
    rigidbody.WakeUp();
    rigidbody.velocity = velocity;
  } else {
    velocity = rigidbody.velocity;
    rigidbody.Sleep();
  }
}

void RocketPlayerBullet::OnContact(const Contact& contact) {
  // Zones are not things to hit, and a flying defence rocket takes a player rocket down on its own side;
  // one that has blown up already is hit like anything else.
  const auto* defence = contact.OtherNode().Get<RocketDefenseFly>();
  // Both rockets may be told of the same collision, in either order. If this one hears first, it
  // leaves the matter to the defence rocket; if it hears second, DestroyBullet has already cleared
  // `IsActivity`. Either way it explodes once.
  if (contact.other.isTrigger || !IsActivity || (defence && !defence->IsExploded())) return;
  Log::Error("Trigger {} {}", contact.OtherNode().name, contact.OtherNode().tag);
  // `hitPlanet` must run before the release, and it is empty for a rocket that no gun has armed.
  if (contact.OtherNode().tag == "Planet" && hitPlanet) hitPlanet();
  DestroyBullet(&contact);
}

void RocketPlayerBullet::DestroyBullet(const Contact* collision) {
  // Stops the rocket where it is; the node itself stays in the scene until the explosion has
  // played.
  rigidbody.isKinematic = true;
  rigidbody.velocity = Vec3(0);
  mainTransform.SetActive(false);
  IsActivity = false;
  if (collision) {
    Node& other = collision->OtherNode();
    // Placed in the world first and only then attached, so the burst stays on the point of impact
    // and moves along with what was hit. Without a contact point it sits at the other node's
    // position and faces the world's origin.
    explosionTransform.SetWorldPosition(collision->hasPoint ? collision->point : other.WorldPosition());
    explosionTransform.SetParent(other, true);
    const Vec3 normal = collision->hasPoint ? collision->normal : -node.WorldPosition();
    if (glm::length(normal) > 0) explosionTransform.SetWorldRotation(engine::LookRotation(normal));
  } else {
    explosionTransform.SetParent(node);
    explosionTransform.position = Vec3(0);
    explosionTransform.rotation = engine::LookRotation(glm::eulerAngles(node.WorldRotation()));
  }
  ShowExplosion(explosionTransform);
  release.Stop();
  homing.Stop();
  // Replaces the life timer: a hit 9 s into the flight releases the rocket at 13 s, where the old
  // timer would have cut the explosion off at 10 s.
  release = StartRoutine(ReleaseAfter(kAfterImpactSeconds));
}

// RocketDefenseFly

RocketDefenseFly::RocketDefenseFly(ObjectsPool* pool, WeaponsScene* scene)
    : rigidbody(*node.Get<RigidBody>()),
      mainTransform(node.Find("body")),
      explosionTransform(ExplosionNode(node, "explosion")),
      pool(pool),
      scene(scene) {
  ListenToGameState(*this);
}

void RocketDefenseFly::OnDestroy() { StopListening(*this); }

// The body stays hidden until Init. No life timer starts here: arrival, self-destruction and being
// shot down all end in DestroyRocket, which starts the release.
void RocketDefenseFly::Activate(const PoolTemplate& /*templateObject*/) {
  mainTransform.SetActive(false);
  explosionTransform.SetActive(false);
  isFlying = false;
  isExploded = false;
}

void RocketDefenseFly::Init(float speedTime, std::vector<Vec3> path) {
  // Nothing is touched for an empty path, so the rocket stays hidden and not flying; the code
  // below needs a first point.
  if (path.empty()) return;
  // Drawn once per launch: with a bonus of 0.1, a draw of 0.05 dooms the rocket and 0.5 lets it
  // fly on.
  isFallRocket = Dice().Fraction() < TargetsOf(scene).EffectBonus(BonusStaticType::ProtectionMissiles);
  selfDestruct.Stop();
  if (isFallRocket) {
    // Blows up somewhere in the middle of the flight: for a `speedTime` of 10, between 3 and 8
    // seconds after launch.
    selfDestruct = StartRoutine(SelfDestruct(Dice().Range(0.3f * speedTime, 0.8f * speedTime)));
  }
  currentSpeed = speedTime;
  // A tween left from an earlier flight would go on moving the body along its old path.
  Tweens().Stop(doPath);
  rigidbody.MovePosition(path.front());
  mainTransform.SetActive(true);
  isFlying = true;
  isExploded = false;
  // The path is copied into the tween because the flight outlasts this call. InSine starts slowly:
  // at half the time the rocket has covered about 29% of the path.
  Animate(doPath)
      .Over(
          speedTime,
          [this, path](float t) {
            const Vec3 at = engine::PointAlong(path, t);
            // Looks at a point 1% of the path ahead. At the very end that point is the rocket's
            // own position, so the last rotation is kept.
            const Vec3 ahead = engine::PointAlong(path, std::min(t + 0.01f, 1.f)) - at;
            rigidbody.MovePosition(at);
            if (glm::length(ahead) > 1e-6f) rigidbody.MoveRotation(engine::LookRotation(ahead));
          },
          engine::Ease::InSine)
      .Then([this] { Arrive(); });
  // Launched outside of play, it waits at the start until OnChangeStateGame resumes the tween.
  if (!IsGame()) Tweens().Pause(doPath);
  explosionTransform.SetActive(false);
  Sounds().Play(rocketStartClickAudioClip);
}

void RocketDefenseFly::Arrive() {
  // A rocket that blew up on the way has cleared `isFlying` and must not reach the planet as well.
  if (!isFlying) return;
  if (Planet3D* planet = TargetsOf(scene).Planet()) {
    planet->DestroyRocket(*this, true);
    // An arrived rocket is no longer a target, whatever the path's zones say.
    planet->RemoveRocket(*this);
  }
  DestroyRocket();
  Sounds().Play(rocketDamageClickAudioClip);
}

// Ends the flight without a hit on the planet, and without the sound and the statistic of a rocket
// shot down.
Routine RocketDefenseFly::SelfDestruct(double seconds) {
  co_await Seconds(seconds);
  if (Planet3D* planet = TargetsOf(scene).Planet()) planet->RemoveRocket(*this);
  DestroyRocket();
}

// Callers check `isExploded` first. DestroyRocket ignores a second call, but the sound and the
// statistic here would be repeated.
void RocketDefenseFly::ShotDown() {
  DestroyRocket();
  if (Planet3D* planet = TargetsOf(scene).Planet()) planet->RemoveRocket(*this);
  Sounds().Play(rocketFallClickAudioClip);
  if (AchievementsController::IsAwake()) {
    AchievementsController::Instance().Increment(StatisticValues::DestroyRokcetN, 1);
  }
}

void RocketDefenseFly::DestroyAttack() {
  if (isExploded) return;
  ShotDown();
}

void RocketDefenseFly::OnContact(const Contact& contact) {
  if (isExploded) return;
  auto* bullet = contact.OtherNode().Get<RocketPlayerBullet>();
  // A player rocket that has already burst still exists for a few seconds and must not take this
  // one down.
  if (!bullet || !bullet->IsActivity) return;
  // This side handles the meeting for both rockets. The player's rocket gets no contact, so it
  // explodes where it is rather than on this node.
  ShotDown();
  bullet->DestroyBullet(nullptr);
}

void RocketDefenseFly::DestroyRocket() {
  if (isExploded) return;
  // Stays set while the explosion plays, so neither beam nor rocket can hit the wreck; Activate or
  // Init clears it for the next flight.
  isExploded = true;
  isFlying = false;
  selfDestruct.Stop();
  mainTransform.SetActive(false);
  ShowExplosion(explosionTransform);
  // Without this the tween would carry the exploding rocket along and call Arrive at the end.
  Tweens().Stop(doPath);
  release.Stop();
  release = StartRoutine(ReleaseAfter(kAfterExplosionSeconds));
}

Routine RocketDefenseFly::ReleaseAfter(double seconds) {
  co_await Seconds(seconds);
  Release();
}

void RocketDefenseFly::Release() {
  release.Stop();
  selfDestruct.Stop();
  mainTransform.SetActive(true);
  explosionTransform.SetActive(false);
  GiveBack(node, pool);
}

void RocketDefenseFly::OnChangeStateGame(StateGameEnum state) {
  // Rockets resting in the pool or already exploding hear state changes too and have no flight to
  // pause.
  if (!isFlying) return;
  if (state == StateGameEnum::Game) {
    Tweens().Resume(doPath);
  } else {
    Tweens().Pause(doPath);
  }
}

// LaserGun

LaserGun::LaserGun(ObjectsPool* pool, WeaponsScene* scene)
    : mainTransform(node.Find("body")),
      meshRenderer(*node.Find("bolt").Get<MeshRenderer>()),
      laserMaterial("GlowMaterial", "glow"),
      speed(WeaponsLook::Shared()->laserBoltSpeed),
      rigidbody(*node.Get<RigidBody>()),
      explosionTransform(ExplosionNode(node, "laserBurst")),
      pool(pool),
      scene(scene) {
  newMaterialLaser = meshRenderer.InstanceOf(laserMaterial);
}

// Takes back a bolt that meets nothing. Contacts are not handled until Init sets `canContact`.
void LaserGun::Activate(const PoolTemplate& /*templateObject*/) {
  release.Stop();
  release = StartRoutine(ReleaseAfter(kLifeSeconds));
}

void LaserGun::Init(Color color, std::function<void(bool)> endShoot) {
  if (newMaterialLaser) newMaterialLaser->Colour("_TintColor") = color;
  IsSuccessfullyAction = std::move(endShoot);
  // Decided at launch, not at the shield: with a bonus of 0.25, a draw of 0.2 lets this bolt
  // through and 0.3 does not.
  isCanBreachShield = Dice().Fraction() < TargetsOf(scene).EffectBonus(BonusStaticType::ShieldPenetration);
  flight.Stop();
  flight = StartRoutine(Fly());
  mainTransform.SetActive(true);
  explosionTransform.SetActive(false);
  canContact = true;
}

Routine LaserGun::Fly() {
  co_await NextFrame();
  const Planet3D* planet = TargetsOf(scene).Planet();
  // Read once, so the bolt flies a straight line and does not follow a planet that moves. With no
  // planet, or when it stands exactly on it, the bolt's own forward direction is used, since a
  // zero vector cannot be normalised.
  const Vec3 toward = planet ? planet->node.WorldPosition() - node.WorldPosition() : node.Forward();
  const Vec3 direction = glm::length(toward) > 0 ? glm::normalize(toward) : node.Forward();
  node.SetWorldRotation(engine::LookRotation(direction));
  // Has no end of its own: a new Init, Explode or Release stops it through `flight`. At a speed of
  // 6, a frame of 0.02 s moves the bolt 0.12 units.
  for (;;) {
    rigidbody.MovePosition(node.WorldPosition() + direction * speed * Clock().Delta());
    co_await NextFrame();
  }
}

void LaserGun::OnContact(const Contact& contact) {
  if (!canContact) return;
  const std::string& tag = contact.OtherNode().tag;
  if (tag == "Planet") {
    if (IsSuccessfullyAction) IsSuccessfullyAction(true);
    flight.Stop();
    Explode();
  } else if (tag == "Shield" && !isCanBreachShield) {
    if (IsSuccessfullyAction) IsSuccessfullyAction(false);
    Explode();
  }
}

void LaserGun::Explode() {
  // From here on further contacts are ignored, so a bolt touching both shield and planet does not
  // answer twice.
  canContact = false;
  flight.Stop();
  mainTransform.SetActive(false);
  ShowExplosion(explosionTransform);
  release.Stop();
  release = StartRoutine(ReleaseAfter(kAfterImpactSeconds));
}

Routine LaserGun::ReleaseAfter(double seconds) {
  co_await Seconds(seconds);
  Release();
}

void LaserGun::Release() {
  release.Stop();
  flight.Stop();
  GiveBack(node, pool);
}

// MeteorEffectFly

MeteorEffectFly::MeteorEffectFly(ObjectsPool* pool)
    : rigidbody(*node.Get<RigidBody>()),
      MeteorExplosionParticleSystem(*ExplosionNode(node, "meteorBurst").Get<Explosion>()),
      meteorTransform(node.Find("body")),
      templateMass(rigidbody.mass),
      pool(pool) {}

void MeteorEffectFly::Activate(const PoolTemplate& /*templateObject*/) {
  release.Stop();
  release = StartRoutine(ReleaseAfter(kLifeSeconds));
}

void MeteorEffectFly::Init(Vec3 target, float speedTime) {
  node.LookAt(target);
  // A burst leaves the body kinematic with its explosion attached elsewhere; both are undone
  // before the velocity is set.
  rigidbody.isKinematic = false;
  rigidbody.WakeUp();
  MeteorExplosionParticleSystem.node.SetParent(node);
  MeteorExplosionParticleSystem.node.SetActive(false);
  meteorTransform.SetActive(true);
  rigidbody.velocity = (target - node.WorldPosition()) / std::max(speedTime, 0.01f);
  // Mass grows with the square of the scale, always from the template's mass: at scale 2 it is 4
  // times that mass on every launch, not 4, then 16, then 64.
  rigidbody.mass = templateMass * node.scale.x * node.scale.x;
}

// Bursts on whatever it touches, with no check of tag or trigger. The burst is placed in the world
// before it is attached, so it stays at the point of impact.
void MeteorEffectFly::OnContact(const Contact& contact) {
  Log::Error("Trigger {} {}", contact.OtherNode().name, contact.OtherNode().tag);
  Log::Error("Trigger {} ", IsActive() ? "True" : "False");
  rigidbody.isKinematic = true;
  rigidbody.velocity = Vec3(0);
  Node& burst = MeteorExplosionParticleSystem.node;
  burst.SetWorldPosition(contact.hasPoint ? contact.point : contact.OtherNode().WorldPosition());
  burst.SetParent(contact.OtherNode(), true);
  ShowExplosion(burst);
  meteorTransform.SetActive(false);
  release.Stop();
  release = StartRoutine(ReleaseAfter(kAfterImpactSeconds));
}

Routine MeteorEffectFly::ReleaseAfter(double seconds) {
  co_await Seconds(seconds);
  Release();
}

void MeteorEffectFly::Release() {
  release.Stop();
  meteorTransform.SetActive(false);
  // Brings the burst back from the struck node, so that the meteor returns to its pool whole.
  MeteorExplosionParticleSystem.node.SetParent(node);
  MeteorExplosionParticleSystem.node.SetActive(false);
  GiveBack(node, pool);
}

// The templates

std::shared_ptr<const PoolTemplate> WeaponTemplates::PlayerRocket() {
  // Made on the first call and then shared, so each caller gets the same template object. The body
  // is not kinematic because a straight shot flies by velocity; homing switches that itself.
  static const auto made = ProjectileTemplate<RocketPlayerBullet>("PlayerRocket", 0.07f, false);
  return made;
}

std::shared_ptr<const PoolTemplate> WeaponTemplates::DefenseRocket() {
  // Kinematic, since the path tween places the body and physics must not push it off its course.
  static const auto made = ProjectileTemplate<RocketDefenseFly>("DefenseRocket", 0.09f, true);
  return made;
}

std::shared_ptr<const PoolTemplate> WeaponTemplates::HitMark() {
  static const auto made = Template("HitMark", [](Node& parent) -> Node& {
    Node& root = parent.AddChild("HitMark");
    Node& ring = root.AddChild("ring");
    ring.scale = Vec3(0.22f);
    Material material("HitMaterial", "glow");
    material.blending = engine::Blending::Additive;
    material.Colour("_TintColor") = Color(1, 0.85f, 0.45f, 1);
    material.Float("ring") = 1;
    material.Float("_progress") = 0;
    auto& renderer = ring.Add<MeshRenderer>(MeshShape::Quad, material);
    renderer.queue = 2;
    // The mark gets its renderer and material along with the pool found on the parent node.
    root.Add<MaterialHit>(renderer, material, parent.Get<ObjectsPool>());
    return root;
  });
  return made;
}

std::shared_ptr<const PoolTemplate> WeaponTemplates::LaserBolt() {
  // Kinematic because Fly moves it by hand, and a trigger, so that it can pass through a shield it
  // breaches.
  static const auto made = ProjectileTemplate<LaserGun>("LaserBolt", 0.05f, true, true);
  return made;
}

std::shared_ptr<const PoolTemplate> WeaponTemplates::Meteor() {
  static const auto made = ProjectileTemplate<MeteorEffectFly>("Meteor", 0.08f, false);
  return made;
}

}  // namespace verdantOrb
