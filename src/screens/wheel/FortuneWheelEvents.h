// The wheel's own spin: a turn that speeds up and slows down again, as an animation that tells its end.
#pragma once

#include "core/Common.h"

namespace verdantOrb {

class WheelFace;

/// Relays the end of the wheel's animation to whoever listens.
class FortuneWheelEvents : public Component {
 public:
  void OnWheelEnd() {
    if (onWheelEnd) onWheelEnd();
  }

  Action onWheelEnd;
};

/// The wheel's animation: while enabled it turns the face, and at its end it calls the relay once. Enabling
/// it again plays it from the start.
class WheelAnimator : public Component {
 public:
  static constexpr float kSpeedUpSeconds = 0.6f;
  static constexpr float kSeconds = 3;
  /// Degrees per second at the top of the spin, and when it hands over.
  static constexpr float kTopSpeed = 720;
  static constexpr float kEndSpeed = 200;

  WheelAnimator(WheelFace& face, FortuneWheelEvents& events) : face(face), events(events) {}

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return isEnabled; }
  /// The turn's speed at that time of the animation.
  static float SpeedAt(float seconds);

 protected:
  void OnUpdate() override;

 private:
  WheelFace& face;
  FortuneWheelEvents& events;
  bool isEnabled = false;
  float playedSeconds = 0;
};

}  // namespace verdantOrb
