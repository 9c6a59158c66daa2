/*
 * Keeps a Bullet collision world in step with the scene's nodes and reports when two colliders
 * begin to touch. Enabled colliders stand in a shared list, so a world and its colliders may
 * appear in either order: the constructor enlists those already there, and OnEnable enlists later
 * ones. Step moves bodies, copies node poses into Bullet, gathers touching pairs by sweep and by
 * overlap, compares them with the pairs of the step before, and calls OnContact last. Bullet
 * serves for detection alone; positions belong to the nodes.
 */
#include "engine/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }

btTransform PoseOf(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

/// The enabled colliders of every scene, whether or not a world has them yet.
std::vector<Collider*>& Enabled() {
  static std::vector<Collider*> enabled;
  return enabled;
}

PhysicsWorld*& CurrentWorld() {
  static PhysicsWorld* current = nullptr;
  return current;
}

// Relies on the user pointer that the Collider constructor sets on its native object.
Collider* ColliderOf(const btCollisionObject* object) {
  return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

// An object without a collider counts as a trigger, so the solid casts pass through it and do not
// return a hit with a null collider.
bool IsTrigger(const btCollisionObject* object) {
  const Collider* collider = ColliderOf(object);
  return !collider || collider->isTrigger;
}

bool IsLive(const Collider* collider) { return collider && collider->IsActive(); }

/// The nearest solid collider along a ray; triggers are passed through.
struct SolidRay : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return !IsTrigger(static_cast<const btCollisionObject*>(proxy->m_clientObject)) &&
           ClosestRayResultCallback::needsCollision(proxy);
  }
};

/// The nearest solid collider met by a swept shape.
struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
  using ClosestConvexResultCallback::ClosestConvexResultCallback;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return !IsTrigger(static_cast<const btCollisionObject*>(proxy->m_clientObject)) &&
           ClosestConvexResultCallback::needsCollision(proxy);
  }
};

/// Everything a moving collider passes over between two frames, nearest first.
struct PassedOver : btCollisionWorld::ConvexResultCallback {
  struct Hit {
    Collider* collider;
    float fraction;
    Vec3 point;
    Vec3 normal;
  };

  explicit PassedOver(const btCollisionObject* self) : self(self) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // The swept collider's own object is in the world too and would otherwise be met at the end of
    // its path.
    return proxy->m_clientObject != self && ConvexResultCallback::needsCollision(proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    btVector3 normal = result.m_hitNormalLocal;
    // Bullet may give the normal in the frame of the object hit; the basis of that object turns it
    // into the world.
    if (!normalInWorldSpace) normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
    hits.push_back({ColliderOf(result.m_hitCollisionObject), result.m_hitFraction,
                    FromBullet(result.m_hitPointLocal), FromBullet(normal)});
    return m_closestHitFraction;  // Keeps looking beyond this hit.
  }

  const btCollisionObject* self;
  std::vector<Hit> hits;
};

using Pair = std::pair<Collider*, Collider*>;

// Sorted by address, so that a pair found as (a, b) in one step and (b, a) in the next compares
// equal.
Pair Ordered(Collider* a, Collider* b) { return a < b ? Pair(a, b) : Pair(b, a); }

}  // namespace

struct Collider::Native {
  // Declared before `object`, which holds a raw pointer to it, so the shape is destroyed after the
  // object.
  std::unique_ptr<btConvexShape> shape;
  btCollisionObject object;
  PhysicsWorld* world = nullptr;
  Vec3 lastPosition{0};
  Quat lastRotation = kNoRotation;
};

struct PhysicsWorld::Native {
  // The order matters: each member is built from those above it, and destruction runs in reverse,
  // so the world goes first.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

Node& Contact::OtherNode() const { return other.node; }

Collider::Collider(ColliderShape shape, Vec3 size, bool isTrigger)
    : shape(shape), size(size), isTrigger(isTrigger), native(std::make_unique<Native>()) {
  if (shape == ColliderShape::Sphere) {
    native->shape = std::make_unique<btSphereShape>(size.x);
  } else {
    native->shape = std::make_unique<btBoxShape>(ToBullet(size));
  }
  native->object.setCollisionShape(native->shape.get());
  native->object.setUserPointer(this);
}

Collider::~Collider() {
  std::erase(Enabled(), this);
  // Must happen while `native` still exists, as the world holds raw pointers to this collider and
  // its object.
  if (native->world) native->world->Dismiss(*this);
}

RigidBody* Collider::Body() const { return node.Get<RigidBody>(); }

void Collider::OnEnable() {
  if (std::ranges::find(Enabled(), this) == Enabled().end()) Enabled().push_back(this);
  // The sweep starts afresh here. Without this, a collider switched off, moved and switched on
  // again would touch everything between the two places.
  native->lastPosition = node.WorldPosition();
  native->lastRotation = node.WorldRotation();
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Enlist(*this);
}

void Collider::OnDisable() {
  std::erase(Enabled(), this);
  if (native->world) native->world->Dismiss(*this);
}

void RigidBody::MovePosition(Vec3 worldPosition) { node.SetWorldPosition(worldPosition); }

void RigidBody::MoveRotation(Quat worldRotation) { node.SetWorldRotation(worldRotation); }

PhysicsWorld::PhysicsWorld() : native(std::make_unique<Native>()) {
  CurrentWorld() = this;
  for (Collider* collider : Enabled()) Enlist(*collider);
}

// Running OnDestroy a second time does no harm: the list is empty by then, and the current world
// is cleared only if it is this one.
PhysicsWorld::~PhysicsWorld() { OnDestroy(); }

void PhysicsWorld::OnDestroy() {
  // Goes over a copy, because Dismiss erases from `colliders`.
  for (Collider* collider : std::vector(colliders)) Dismiss(*collider);
  if (CurrentWorld() == this) CurrentWorld() = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return CurrentWorld(); }

void PhysicsWorld::Enlist(Collider& collider) {
  if (collider.native->world == this) return;
  // A collider belongs to one world at a time, so it leaves the old one, along with its touching
  // pairs there, before it joins this one.
  if (collider.native->world) collider.native->world->Dismiss(collider);
  collider.native->world = this;
  colliders.push_back(&collider);
  // Placed before it is added, so Bullet first sees it at the node's pose and not at the origin.
  Sync(collider);
  native->world.addCollisionObject(&collider.native->object);
}

void PhysicsWorld::Dismiss(Collider& collider) {
  if (collider.native->world != this) return;
  native->world.removeCollisionObject(&collider.native->object);
  collider.native->world = nullptr;
  std::erase(colliders, &collider);
  // Pairs hold raw pointers, so they must go with the collider. It also means that a collider
  // switched off and on again while overlapping something begins a new contact.
  const auto involves = [&](const Pair& pair) { return pair.first == &collider || pair.second == &collider; };
  std::erase_if(touching, involves);
  std::erase_if(touchingNow, involves);
}

void PhysicsWorld::Sync(Collider& collider) {
  const Vec3 scale = collider.node.WorldScale();
  if (collider.shape == ColliderShape::Sphere) {
    // A sphere stays round by taking the largest axis: radius 0.5 at scale (1, 2, 1) becomes 1.
    collider.native->shape->setLocalScaling(btVector3(1, 1, 1) * std::max({scale.x, scale.y, scale.z}));
  } else {
    collider.native->shape->setLocalScaling(ToBullet(scale));
  }
  collider.native->object.setWorldTransform(
      PoseOf(collider.node.WorldPosition(), collider.node.WorldRotation()));
}

std::optional<CastHit> PhysicsWorld::RayCast(Vec3 origin, Vec3 direction, float distance) {
  // A direction of zero length cannot be normalized; it counts as a miss.
  if (glm::length(direction) <= 0) return std::nullopt;
  const Vec3 end = origin + glm::normalize(direction) * distance;
  SolidRay ray(ToBullet(origin), ToBullet(end));
  native->world.updateAabbs();
  native->world.rayTest(ToBullet(origin), ToBullet(end), ray);
  if (!ray.hasHit()) return std::nullopt;
  // The hit fraction runs from 0 at the origin to 1 at the end, so 0.25 of a 20 unit ray gives a
  // distance of 5.
  return CastHit{ColliderOf(ray.m_collisionObject), FromBullet(ray.m_hitPointWorld),
                 FromBullet(ray.m_hitNormalWorld), ray.m_closestHitFraction * distance};
}

std::optional<CastHit> PhysicsWorld::BoxCast(Vec3 centre, Vec3 halfExtents, Quat orientation, Vec3 direction,
                                             float distance) {
  if (glm::length(direction) <= 0) return std::nullopt;
  const Vec3 end = centre + glm::normalize(direction) * distance;
  btBoxShape box(ToBullet(halfExtents));
  SolidSweep sweep(ToBullet(centre), ToBullet(end));
  native->world.updateAabbs();
  native->world.convexSweepTest(&box, PoseOf(centre, orientation), PoseOf(end, orientation), sweep);
  if (!sweep.hasHit()) return std::nullopt;
  return CastHit{ColliderOf(sweep.m_hitCollisionObject), FromBullet(sweep.m_hitPointWorld),
                 FromBullet(sweep.m_hitNormalWorld), sweep.m_closestHitFraction * distance};
}

void PhysicsWorld::OnEndOfFrame() { Step(Clock().Delta()); }

void PhysicsWorld::Step(float seconds) {
  struct Began {
    // Handles and not pointers, since a component told of an earlier contact may destroy these
    // colliders before their turn.
    Handle<Collider> a;
    Handle<Collider> b;
    bool hasPoint;
    Vec3 point;
    Vec3 normal;  // Toward a.
  };
  std::vector<Began> began;
  touchingNow.clear();
  // Records a pair once per step, with the point of its first report; the sweep runs before the
  // overlap test, so its point wins. Only a pair absent from the last step goes to `began`. The
  // arguments keep their order there, unlike in `pair`, so that the normal still points toward
  // `a`.
  const auto touch = [&](Collider* a, Collider* b, bool hasPoint, Vec3 point, Vec3 normalTowardA) {
    if (!a || !b || a == b) return;
    if (!a->Body() && !b->Body()) return;  // Two things that never move.
    const Pair pair = Ordered(a, b);
    if (std::ranges::find(touchingNow, pair) != touchingNow.end()) return;
    touchingNow.push_back(pair);
    if (std::ranges::find(touching, pair) == touching.end())
      began.push_back({a, b, hasPoint, point, normalTowardA});
  };

  // Bodies with a velocity move first.
  for (Collider* collider : colliders) {
    RigidBody* body = collider->Body();
    // With no time passed nothing moves by velocity, but contacts are still looked for below.
    if (body && !body->isKinematic && !body->IsSleeping() && IsLive(collider) && seconds > 0) {
      // Several colliders may share a body; the first one moves it.
      if (collider->node.Get<Collider>() == collider) {
        body->node.SetWorldPosition(body->node.WorldPosition() + body->velocity * seconds);
      }
    }
  }
  // After all the moves, so that the sweeps and the overlap test meet every collider at its new
  // place.
  for (Collider* collider : colliders) Sync(*collider);
  native->world.updateAabbs();

  // Continuous: what each moving collider passed over since the last step.
  for (Collider* collider : std::vector(colliders)) {
    if (!IsLive(collider) || !collider->Body()) continue;
    Collider::Native& own = *collider->native;
    const Vec3 now = collider->node.WorldPosition();
    // Compares with the place saved at the end of the last step, so moves by hand or by tweens are
    // swept as well. Turning on the spot is not swept and is left to the overlap test.
    if (glm::length(now - own.lastPosition) > 1e-5f) {
      PassedOver passed(&own.object);
      native->world.convexSweepTest(own.shape.get(), PoseOf(own.lastPosition, own.lastRotation),
                                    PoseOf(now, collider->node.WorldRotation()), passed);
      // Bullet reports hits in no useful order, and the stop below depends on the nearest coming
      // first. With a trigger at 0.2, a wall at 0.5 and another at 0.8, a solid mover touches the
      // first two, while a mover that is a trigger touches all three.
      std::ranges::sort(passed.hits, {}, &PassedOver::Hit::fraction);
      for (const PassedOver::Hit& hit : passed.hits) {
        if (!IsLive(hit.collider)) continue;
        touch(collider, hit.collider, true, hit.point, hit.normal);
        // A solid body stops at the first solid thing it meets.
        if (!collider->isTrigger && !hit.collider->isTrigger) break;
      }
    }
  }

  // Discrete: what overlaps where everything stands now.
  native->world.performDiscreteCollisionDetection();
  btDispatcher& dispatcher = *native->world.getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    Collider* a = ColliderOf(manifold.getBody0());
    Collider* b = ColliderOf(manifold.getBody1());
    if (!IsLive(a) || !IsLive(b)) continue;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // Bullet also keeps points for shapes that are near but still apart; a positive distance is
      // such a gap.
      if (point.getDistance() > 0) continue;
      touch(a, b, true, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
      break;
    }
  }

  for (Collider* collider : colliders) {
    collider->native->lastPosition = collider->node.WorldPosition();
    collider->native->lastRotation = collider->node.WorldRotation();
  }
  // Done before anyone is told, so that a collider dismissed during a call is erased from the list
  // the next step compares with.
  touching.swap(touchingNow);

  // Told last, as those told may move, switch off or destroy what they touched.
  for (const Began& contact : began) {
    const auto tell = [](Collider& self, Collider& other, const Contact& what) {
      // A copy of handles, because OnContact may add or remove components on this very node.
      std::vector<Handle<Component>> components;
      for (const auto& component : self.node.Components()) components.emplace_back(component.get());
      for (const Handle<Component>& component : components) {
        // Checked before each call: once either collider is switched off, the remaining components
        // are not told.
        if (component && self.IsActive() && other.IsActive()) component->OnContact(what);
      }
    };
    if (!contact.a || !contact.b) continue;
    Collider& a = *contact.a;
    Collider& b = *contact.b;
    tell(a, b, Contact{a, b, contact.hasPoint, contact.point, contact.normal});
    // Telling the first side may have destroyed either collider.
    if (!contact.a || !contact.b) continue;
    tell(b, a, Contact{b, a, contact.hasPoint, contact.point, -contact.normal});
  }
}

}  // namespace engine
