// Routines: coroutines that a component starts and that wait for frames, seconds or conditions.
//
//   Routine Door::Swing() {
//     co_await Seconds(2);
//     co_await Until([this] { return isClear; });
//     co_await Creak();  // Another routine, run to its end.
//   }
//
// A routine outlives the call that started it, so it takes its arguments by value and is never a lambda.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {

class Wait;

class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Runs on if what it waits for has come. False once it has ended.
  bool Step(bool isEndOfFrame);

 private:
  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  std::coroutine_handle<promise_type> coroutine;
};

/// What a routine waits for. Every wait but EndOfFrame lasts at least until the next frame.
class Wait {
 public:
  enum class Kind { Nothing, Condition, GameTime, RealTime, EndOfFrame };

  Wait() = default;
  explicit Wait(Kind kind, double until = 0, std::function<bool()> condition = {});

  bool IsOver(bool isEndOfFrame) const;

 private:
  Kind kind = Kind::Nothing;
  double until = 0;
  int64_t frame = 0;
  std::function<bool()> condition;
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(double gameSeconds);
Wait RealSeconds(double realSeconds);

/// Goes on at once when the condition holds already; otherwise asks once per frame.
template <class Condition>
Wait Until(Condition condition) {
  // GCC 12 destroys the captures of a lambda twice when it is written inside a co_await expression.
  static_assert(std::is_trivially_copyable_v<Condition>, "Capture the routine's own variables by reference");
  return condition() ? Wait() : Wait(Wait::Kind::Condition, 0, condition);
}

struct Routine::promise_type {
  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  std::suspend_always await_transform(Wait next) {
    wait = std::move(next);
    return {};
  }
  std::suspend_always await_transform(Routine next) {
    inner = std::move(next);
    return {};
  }

  Wait wait;
  Routine inner;
};

/// A started routine.
class RoutineHandle {
 public:
  bool IsRunning() const;
  /// It is not resumed again. Does nothing when it has ended or none was started.
  void Stop();

 private:
  friend class RoutineRunner;
  struct Run;

  std::weak_ptr<Run> run;
};

/// Resumes the routines of a whole engine, in the order in which they were started.
class RoutineRunner {
 public:
  /// Runs the routine up to its first wait.
  RoutineHandle Start(const Tracked& owner, Routine routine);
  void StopAll(const Tracked& owner);
  void Resume(bool isEndOfFrame);
  /// Frees the routines that ended, were stopped or lost their owner.
  void Sweep();

 private:
  std::vector<std::shared_ptr<RoutineHandle::Run>> runs;
};

}  // namespace engine
