// Collision without dynamics: colliders and trigger volumes on nodes, bodies that move by velocity or are
// moved by hand, ray and box casts, and a contact call when two colliders begin to touch.
//
// The world steps at the end of every frame, after updates, routines and tweens. A moving collider is
// swept from where it was to where it is, so a fast body cannot pass through a thin target between frames.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
class RigidBody;

/// What OnContact is told, on the components of each of the two nodes.
struct Contact {
  /// The collider of the node being told, and the one it touched.
  Collider& collider;
  Collider& other;
  /// A point and the normal there, pointing toward the node being told; absent for two triggers.
  bool hasPoint = false;
  Vec3 point{0};
  Vec3 normal{0};

  Node& OtherNode() const;
};

/// The first collider a cast met.
struct CastHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

enum class ColliderShape { Sphere, Box };

class Collider : public Component {
 public:
  /// For a sphere `size.x` is the radius; for a box `size` holds the half extents. Both grow with the
  /// node's scale.
  Collider(ColliderShape shape, Vec3 size, bool isTrigger = false);
  ~Collider() override;

  ColliderShape shape;
  Vec3 size;
  /// A trigger tells of contacts but casts pass through it.
  bool isTrigger;

  /// The body on this node, if any: a collider without one never moves by itself.
  RigidBody* Body() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  struct Native;

  std::unique_ptr<Native> native;
};

/// Makes the colliders of its node move: by `velocity` when it is not kinematic, or by MovePosition.
class RigidBody : public Component {
 public:
  Vec3 velocity{0};
  float mass = 1;
  /// Moved by hand or by tweens; velocity is not applied.
  bool isKinematic = true;

  /// Moves the node to a world point; the sweep of the next step runs from where it was.
  void MovePosition(Vec3 worldPosition);
  void MoveRotation(Quat worldRotation);
  /// A sleeping body keeps its velocity but does not move.
  void Sleep() { isSleeping = true; }
  void WakeUp() { isSleeping = false; }
  bool IsSleeping() const { return isSleeping; }

 private:
  bool isSleeping = false;
};

/// The collision world of a scene; one per scene, put on any node.
class PhysicsWorld : public Component {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The world of the running scene, or null.
  static PhysicsWorld* Current();

  /// The nearest collider that is not a trigger along a ray, within `distance`.
  std::optional<CastHit> RayCast(Vec3 origin, Vec3 direction, float distance);
  /// The nearest collider that is not a trigger met by a box swept along `direction`, within `distance`.
  std::optional<CastHit> BoxCast(Vec3 centre, Vec3 halfExtents, Quat orientation, Vec3 direction,
                                 float distance);

  /// Moves the bodies, finds the contacts that began and tells them. Runs at every end of frame.
  void Step(float seconds);

 protected:
  void OnEndOfFrame() override;
  void OnDestroy() override;

 private:
  struct Native;
  friend class Collider;

  void Enlist(Collider& collider);
  void Dismiss(Collider& collider);
  /// Puts the native object where the node is now.
  void Sync(Collider& collider);

  std::unique_ptr<Native> native;
  std::vector<Collider*> colliders;
  std::vector<std::pair<Collider*, Collider*>> touching;
  std::vector<std::pair<Collider*, Collider*>> touchingNow;
};

}  // namespace engine
