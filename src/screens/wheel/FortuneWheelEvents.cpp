/*
 * Turns the wheel's face along a fixed speed curve for three seconds, then reports the end once
 * through FortuneWheelEvents.
 */
#include "screens/wheel/FortuneWheelEvents.h"

#include <algorithm>

#include "screens/wheel/WheelFace.h"

namespace verdantOrb {

void WheelAnimator::SetEnabled(bool enabled) {
  if (enabled && !isEnabled) playedSeconds = 0;
  isEnabled = enabled;
}

float WheelAnimator::SpeedAt(float seconds) {
  // The speed is 360 at 0.3 seconds, 720 at 0.6, 460 at 1.8 and 200 at 3.
  if (seconds < kSpeedUpSeconds) return kTopSpeed * seconds / kSpeedUpSeconds;
  const float slowing = std::clamp((seconds - kSpeedUpSeconds) / (kSeconds - kSpeedUpSeconds), 0.f, 1.f);
  return kTopSpeed + (kEndSpeed - kTopSpeed) * slowing;
}

void WheelAnimator::OnUpdate() {
  if (!isEnabled) return;
  const float delta = Clock().Delta();
  playedSeconds += delta;
  face.SetRotationZ(face.RotationZ() - SpeedAt(playedSeconds) * delta);
  if (playedSeconds < kSeconds) return;
  // Cleared before the call, so a listener may enable the animation again.
  isEnabled = false;
  events.OnWheelEnd();
}

}  // namespace verdantOrb
