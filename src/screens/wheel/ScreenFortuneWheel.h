// The fortune wheel: the free spins, the two countdowns, the eight sectors, and the spin. The winner is
// chosen when the spin starts; the wheel's animation turns it first, then the screen turns it at a falling
// speed until the winning sector comes under the pointer, waits and opens the prize.
#pragma once

#include <vector>

#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "economy/wheel/ILuckyWheelListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/wheel/LuckySpinViewer.h"

namespace verdantOrb {

class FortuneWheelController;
class FortuneWheelEvents;
class SectorWheel;
class WheelAnimator;
class WheelFace;

class ScreenFortuneWheel : public GUIScreen, public ILuckyWheelListener {
 public:
  /// The pointer's stop windows about 0°: a sector is 45° wide, so both lie inside the winner.
  static constexpr float kWindowBelow = 337;
  static constexpr float kWindowAbove = 22;
  static constexpr float kStopWaitSeconds = 1.2f;

  ScreenFortuneWheel();

  void SpinFree();
  void SpinForVideo();
  void UpdateRewardForVideo();
  void ClosePopup();
  /// When the prize popup has closed.
  void ResetWheel();

  void OnShow() override;
  void OnHide() override;
  void BackButton() override { ClosePopup(); }

  void OnDateChange(float timerTotalSeconds) override;
  void OnActivatePanel(bool activate, bool needAnimation) override;
  void OnDateTimerLucky(float timerTotalSeconds) override;
  void OnActivateTimerLucky(bool activate) override;

  /// Whether the stop windows hold the sector rotation z, with the two random narrowings.
  static bool IsInStopWindow(float z, float angleOne, float angleTwo);

  bool CanSpin() const { return canSpin; }
  bool IsSpinning() const { return spinRotate || isStop; }
  int IdReward() const { return idReward; }
  const WheelFace& Wheel() const { return wheelTr; }
  const std::vector<SectorWheel*>& Sectors() const { return sectors; }

  std::string clipSpin = "wheel";

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static FortuneWheelController& Controller();
  void RefreshButtons();
  void MakeSectors();
  void FillSectors();
  void OrderNewSet();
  void StartSpin();
  void WheelEnd();
  void Stop();
  Routine SpinSound();

  Label& luckSpinText;
  LuckySpinViewer luckySpinViewer;
  Label& timerUpdateText;
  Label& timerLuckyText;
  Button& updateRewardButton;
  Button& closeButton;
  WheelFace& wheelTr;
  Button& spinButton;
  Button& spinAdsButton;
  Button& spinDisableButton;
  Widget& timerTransform;
  FortuneWheelEvents& wheelEvent;
  WheelAnimator& wheelAnimator;
  std::vector<SectorWheel*> sectors;
  PopupPause pause;
  float randomMultiplierAngleOne = 0;
  float randomMultiplierAngleTwo = 0;
  bool isStop = false;
  float timeAccel = 0;
  float speedRotate = 0;
  bool spinRotate = false;
  bool customAnimationEnabled = false;
  int idReward = 0;
  bool canSpin = true;
  bool isRegistered = false;
};

}  // namespace verdantOrb
