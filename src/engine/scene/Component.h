// A piece of behaviour attached to a node, and the hooks through which the engine drives it.
#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Signal.h"
#include "engine/time/Routine.h"

namespace engine {

class Node;
struct Contact;

/// Made only by Node::Add. `node` is set before the derived constructor runs, so members may use it.
class Component : public Tracked {
 public:
  Component();
  virtual ~Component() = default;

  /// Whether its node, and every node above it, is active.
  bool IsActive() const;

  /// Runs the routine up to its first wait. It runs on while the node is inactive and ends with the
  /// component.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();
  /// A delayed call on the game clock.
  RoutineHandle After(double gameSeconds, Action action);

  /// Called by the collision world when a collider on this node begins to touch another.
  virtual void OnContact(const Contact&) {}

  Node& node;

 protected:
  /// Right after the constructor, also on an inactive node.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Before its first OnUpdate: in the first frame in which it is active.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  /// After this frame's updates, routines and tweens.
  virtual void OnEndOfFrame() {}
  virtual void OnDisable() {}
  /// Everything that is destroyed along with it still exists here, which is not so in the destructor.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class SceneTree;

  bool hasStarted = false;
};

}  // namespace engine
