/*
 * Steps coroutines through their waits on behalf of owners. Start pairs a routine with a watch on
 * its owner and runs it to its first wait; Resume then steps the list, and Sweep frees what is
 * over. Ending, being stopped and losing the owner all show as a watch that is no longer alive, so
 * a run can be ended from anywhere while its coroutine stays in place until the sweep.
 */
#include "engine/time/Routine.h"

#include "engine/time/Clock.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  // What this held goes to `other` and is destroyed with it: assigning {} ends a routine at once.
  std::swap(coroutine, other.coroutine);
  return *this;
}

Routine::~Routine() {
  if (coroutine) coroutine.destroy();
}

bool Routine::Step(bool isEndOfFrame) {
  if (!coroutine) return false;
  promise_type& promise = coroutine.promise();
  // An end of frame releases one wait; a routine that asks for it again gets the next one.
  for (; !coroutine.done(); isEndOfFrame = false) {
    // The inner routine goes first: while it runs, the outer one stays suspended.
    if (promise.inner.Step(isEndOfFrame) || !promise.wait.IsOver(isEndOfFrame)) return true;
    // Both are cleared before resuming, because the resumed body fills them again at its next
    // co_await.
    promise.inner = {};
    promise.wait = {};
    coroutine.resume();
  }
  return false;
}

Wait::Wait(Kind kind, double until, std::function<bool()> condition)
    : kind(kind), until(until), frame(Clock().Frame()), condition(std::move(condition)) {}

bool Wait::IsOver(bool isEndOfFrame) const {
  if (kind == Kind::Nothing) return true;
  if (kind == Kind::EndOfFrame) return isEndOfFrame;
  // The end-of-frame pass releases no timed or conditional wait, and neither does the frame that
  // made it.
  if (isEndOfFrame || Clock().Frame() == frame) return false;
  // Sixty frames of 1/60 s make a second, whichever way their sum was rounded.
  constexpr double kSlack = 1e-6;
  if (kind == Kind::GameTime) return Clock().GameTime() + kSlack >= until;
  if (kind == Kind::RealTime) return Clock().RealTime() + kSlack >= until;
  return condition();
}

// Its time has already come when it is made, so only the frame check holds it back.
Wait NextFrame() { return RealSeconds(0); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
Wait Seconds(double gameSeconds) { return Wait(Wait::Kind::GameTime, Clock().GameTime() + gameSeconds); }
Wait RealSeconds(double realSeconds) { return Wait(Wait::Kind::RealTime, Clock().RealTime() + realSeconds); }

struct RoutineHandle::Run {
  Run(Watch owner, Routine routine) : owner(std::move(owner)), routine(std::move(routine)) {}

  void Step(bool isEndOfFrame) {
    if (owner.IsAlive() && !routine.Step(isEndOfFrame)) owner = {};
  }

  Watch owner;  // Cleared when the run is over.
  Routine routine;
};

bool RoutineHandle::IsRunning() const {
  const auto live = run.lock();
  return live && live->owner.IsAlive();
}

void RoutineHandle::Stop() {
  if (const auto live = run.lock()) live->owner = {};
}

RoutineHandle RoutineRunner::Start(const Tracked& owner, Routine routine) {
  // A copy of the pointer, not a reference into `runs`: the first step may start another routine
  // and move the list's storage.
  const auto run =
      runs.emplace_back(std::make_shared<RoutineHandle::Run>(owner.Watched(), std::move(routine)));
  run->Step(false);
  RoutineHandle handle;
  handle.run = run;
  return handle;
}

void RoutineRunner::StopAll(const Tracked& owner) {
  const Watch watch = owner.Watched();
  for (const auto& run : runs) {
    if (run->owner == watch) run->owner = {};
  }
}

void RoutineRunner::Resume(bool isEndOfFrame) {
  // The count is taken first, so routines started during the pass are not stepped twice in it.
  for (size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->Step(isEndOfFrame);
}

void RoutineRunner::Sweep() {
  std::erase_if(runs, [](const auto& run) { return !run->owner.IsAlive(); });
}

}  // namespace engine
