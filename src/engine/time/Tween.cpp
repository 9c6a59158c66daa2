/*
 * Plays queues of timed steps. The chained calls append to a tween's queue, and each pass of the
 * runner adds the frame's time and feeds the front step its eased share until its time is up. The
 * watch on the target also serves as the mark of a finished or stopped tween, which the runner
 * erases after the pass.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/time/Clock.h"

namespace engine {

float Eased(Ease ease, float t) {
  // The ends are exact for each curve; in between, InBack and OutBack leave the range 0 to 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return glm::sineEaseIn(t);
    case Ease::OutSine: return glm::sineEaseOut(t);
    case Ease::InOutSine: return glm::sineEaseInOut(t);
    case Ease::InQuad: return glm::quadraticEaseIn(t);
    case Ease::OutQuad: return glm::quadraticEaseOut(t);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
    case Ease::OutCubic: return glm::cubicEaseOut(t);
    case Ease::OutQuart: return glm::quarticEaseOut(t);
    case Ease::OutExpo: return glm::exponentialEaseOut(t);
    case Ease::InBack: return glm::backEaseIn(t);
    case Ease::OutBack: return glm::backEaseOut(t);
  }
  return t;
}

Vec3 PointAlong(const std::vector<Vec3>& path, float share) {
  float remaining = 0;
  for (size_t i = 1; i < path.size(); ++i) remaining += glm::distance(path[i - 1], path[i]);
  // From here on it is the distance left to walk: segments of 3 and 1 at share 0.5 leave 2, which
  // is two thirds along the first.
  remaining *= Clamp01(share);
  for (size_t i = 1; i < path.size(); ++i) {
    const float length = glm::distance(path[i - 1], path[i]);
    // A segment of no length never passes this test, so nothing is divided by zero.
    if (remaining < length) return glm::mix(path[i - 1], path[i], remaining / length);
    remaining -= length;
  }
  // Reached at share 1, by rounding, or with a single point.
  return path.back();
}

Tween& Tween::Over(float seconds, std::function<void(float)> apply, Ease ease) {
  steps.push_back({seconds > 0 ? seconds : 0, ease, std::move(apply)});
  return *this;
}

Tween& Tween::Along(Vec3& position, std::vector<Vec3> path, float seconds, Ease ease) {
  // PointAlong clamps its share, so an ease that overshoots rests at the path's ends.
  return Over(
      seconds, [&position, path = std::move(path)](float t) { position = PointAlong(path, t); }, ease);
}

Tween& Tween::Wait(float seconds) {
  return Over(seconds, [](float) {});
}

Tween& Tween::Then(std::function<void()> action) {
  // A step of no length is applied once, with 1, so the action runs once.
  return Over(0, [action = std::move(action)](float) {
    if (action) action();
  });
}

Tween& Tween::RealTime() {
  isRealTime = true;
  return *this;
}

// Rotations turn along the sphere; the linear Blend would not keep them at unit length.
Quat Tween::Blend(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, t); }

void Tween::Advance() {
  if (isPaused) return;
  elapsed += isRealTime ? Clock().RealDelta() : Clock().Delta();
  // A step may stop or pause its own tween.
  while (!steps.empty() && target.IsAlive() && !isPaused) {
    // The reference holds even if the step appends to its own tween, since a deque's push_back
    // moves no elements.
    const Step& step = steps.front();
    constexpr float kSlack = 1e-5f;
    if (elapsed + kSlack < step.seconds) return step.apply(Eased(step.ease, elapsed / step.seconds));
    // Time left over goes to the next step: 0.25 s into steps of 0.2 and 0.8 leaves 0.05 for the
    // second. The slack can end a step slightly early, hence the floor at 0.
    elapsed = std::max(elapsed - step.seconds, 0.0f);
    step.apply(1);
    // Removed only after the call, which runs the function stored in it.
    steps.pop_front();
  }
  if (steps.empty()) target = {};
}

Tween& TweenRunner::Add(const Tracked& target) {
  // Each tween has its own allocation, so the reference survives growth of the list while the
  // caller chains steps.
  return *tweens.emplace_back(std::make_unique<Tween>(target.Watched()));
}

void TweenRunner::Stop(const Tracked& target) {
  ForEachOf(target, [](Tween& tween) { tween.target = {}; });
}

void TweenRunner::Pause(const Tracked& target) {
  ForEachOf(target, [](Tween& tween) { tween.isPaused = true; });
}

void TweenRunner::Resume(const Tracked& target) {
  ForEachOf(target, [](Tween& tween) { tween.isPaused = false; });
}

void TweenRunner::ForEachOf(const Tracked& target, void (*change)(Tween&)) {
  const Watch watch = target.Watched();
  for (const auto& tween : tweens) {
    if (tween->target == watch) change(*tween);
  }
}

void TweenRunner::Advance() {
  // Tweens added by a step wait for the next pass.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i]->Advance();
  std::erase_if(tweens, [](const auto& tween) { return !tween->target.IsAlive(); });
}

Tween& Reanimate(const Tracked& target) {
  // The old ones are stopped first, or the new one would be stopped with them.
  Tweens().Stop(target);
  return Animate(target);
}

}  // namespace engine
