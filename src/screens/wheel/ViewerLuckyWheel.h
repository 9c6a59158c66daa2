// The top bar's fortune-wheel widget: a panel that slides in from the left with the wheel's icon and the
// countdown of its next prizes, and opens the wheel. Its icon pulses when new prizes or a free spin wait.
#pragma once

#include "core/Common.h"
#include "economy/wheel/ILuckyWheelListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// Sits on the widget's root, made from "components/ViewerLuckyWheel".
class ViewerLuckyWheel : public Component, public ILuckyWheelListener {
 public:
  static constexpr float kSlideShare = 1.1f;
  static constexpr double kPulseWaitSeconds = 45;

  ViewerLuckyWheel();

  void Init();
  void DisplayReward();
  void DeactivateRewardPanel();

  void OnDateChange(float timerTotalSeconds) override;
  void OnActivatePanel(bool activate, bool needAnimation) override;
  void OnDateTimerLucky(float) override {}
  void OnActivateTimerLucky(bool activate) override;

  bool IsPulsing() const { return pulse.IsRunning(); }

  std::string buttonClickAudioClip = "click";

 protected:
  void OnDestroy() override;

 private:
  void Pulse();
  Routine PulseAgain();
  void OpenWheel();
  /// Shows or hides the countdown, and places the wheel above it or alone in the middle.
  void ShowTimer(bool isShown);
  float HiddenX(const Widget& panel, float shownX) const;

  Label& timerPresent;
  Widget& videoRewardTransform;
  Widget& videoRewardDisableTransform;
  Widget& iconReward;
  Button& openWheelButton;
  Button* openSecondWheelButton;
  float videoRewardX = 0;
  float videoRewardDisableX = 0;
  RoutineHandle pulse;
  bool isRegistered = false;
};

}  // namespace verdantOrb
