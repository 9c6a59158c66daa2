/*
 * Binds a component to the node that is adding it, and passes its routines to the engine with the
 * component as owner.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Both parameters are taken by value, so the coroutine still holds the action after the wait.
Routine CallLater(double gameSeconds, Action action) {
  co_await Seconds(gameSeconds);
  action();
}

}  // namespace

Component::Component() : node(Node::TakeAdoptingNode()) {}

bool Component::IsActive() const { return node.IsActiveInTree(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().routines.Start(*this, std::move(routine));
}

void Component::StopRoutines() { Engine::Current().routines.StopAll(*this); }

RoutineHandle Component::After(double gameSeconds, Action action) {
  return StartRoutine(CallLater(gameSeconds, std::move(action)));
}

}  // namespace engine
