// A listener of the wheel's two countdowns: the wheel screen and the top bar's widget.
#pragma once

#include "engine/base/Signal.h"

namespace verdantOrb {

class ILuckyWheelListener : public engine::Listener {
 public:
  /// Every frame while the set countdown runs: seconds left, negative on its last frame.
  virtual void OnDateChange(float timerTotalSeconds) = 0;
  /// (false, true) when the set countdown runs out; (false, false) when a new set was ordered.
  virtual void OnActivatePanel(bool activate, bool needAnimation) = 0;
  /// Every frame while the free-spin countdown runs: seconds left.
  virtual void OnDateTimerLucky(float timerTotalSeconds) = 0;
  /// True while the free-spin countdown runs, which is while no spin is left.
  virtual void OnActivateTimerLucky(bool activate) = 0;
};

}  // namespace verdantOrb
