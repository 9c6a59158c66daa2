// Tweens: a sequence of eased steps that belongs to a target and ends with it.
//
//   Animate(panel).To(panel.alpha, 1, 0.2f).Wait(0.8f).To(panel.alpha, 0, 0.2f).Then([this] { Close(); });
//
// A sequence first moves in the engine's next tween pass. What it writes to must live as long as its target.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Reflection.h"

namespace engine {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutCubic, OutQuart, OutExpo,
           InBack, OutBack);

/// Maps a share of the time, 0 to 1, to a share of the way.
float Eased(Ease ease, float t);
/// The point at a share of the length of a path of straight segments; the path has at least one point.
Vec3 PointAlong(const std::vector<Vec3>& path, float share);

class Tween {
 public:
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  explicit Tween(Watch target) : target(std::move(target)) {}

  /// Calls `apply` every frame with the eased share, and last with exactly 1.
  Tween& Over(float seconds, std::function<void(float)> apply, Ease ease = kDefaultEase);

  /// Moves a number, vector, colour or rotation from what it holds when the step begins.
  template <class T>
  Tween& To(T& value, std::type_identity_t<T> end, float seconds, Ease ease = kDefaultEase) {
    auto apply = [&value, end, start = std::optional<T>()](float t) mutable {
      if (!start) start = value;
      value = t == 1 ? end : Blend(*start, end, t);
    };
    return Over(seconds, apply, ease);
  }

  Tween& Along(Vec3& position, std::vector<Vec3> path, float seconds, Ease ease = kDefaultEase);
  Tween& Wait(float seconds);
  /// Runs when the steps before it are complete; not when the tween is stopped.
  Tween& Then(std::function<void()> action);
  /// Ignores the time scale.
  Tween& RealTime();

 private:
  friend class TweenRunner;

  struct Step {
    float seconds;
    Ease ease;
    std::function<void(float)> apply;
  };

  template <class T>
  static T Blend(const T& from, const T& to, float t) {
    return from + (to - from) * t;
  }
  static Quat Blend(const Quat& from, const Quat& to, float t);

  void Advance();

  Watch target;  // Cleared when the tween is over.
  std::deque<Step> steps;
  float elapsed = 0;
  bool isRealTime = false;
  bool isPaused = false;
};

class TweenRunner {
 public:
  Tween& Add(const Tracked& target);
  /// Leaves the values where they are.
  void Stop(const Tracked& target);
  void Pause(const Tracked& target);
  void Resume(const Tracked& target);

  void Advance();

 private:
  void ForEachOf(const Tracked& target, void (*change)(Tween&));

  std::vector<std::unique_ptr<Tween>> tweens;
};

/// The running engine's tweens.
TweenRunner& Tweens();
/// Starts a sequence beside those the target already has.
inline Tween& Animate(const Tracked& target) { return Tweens().Add(target); }
/// Starts a sequence in place of those the target already has.
Tween& Reanimate(const Tracked& target);

}  // namespace engine
