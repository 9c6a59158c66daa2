// One row of the events tab: a locked event is unlocked for crystals, a free one is started for money (the
// event laser fires and the day model orders the event), its level is upgraded for money through a timed
// upgrade, and crystals finish a running upgrade at once.
#pragma once

#include "core/data/DataListeners.h"
#include "core/localization/ILanguageListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/upgrades/PriceTag.h"
#include "simulation/events/EventController.h"

namespace verdantOrb {

class ScreenEvents;

/// Sits on the row's root.
class EventButton : public Component, public IEventRow, public IMoneyListener, public ILanguageListener {
 public:
  EventButton(EventController& controller, ScreenEvents& screen);

  void Init(const InfoLevelEvent& entry);
  void UpdateInfo() override;
  void CheckCost();
  void Unlock();
  void StartEvent();
  /// The laser's answer: whether it hit and the event may start.
  void IsCanStart(bool isCanStart);
  void Upgrade();
  void SpeedingUpgrade();
  void DisplayInfoEvent();

  EventPlayerType EventType() const override { return eventPlayerType; }
  bool IsStopUpgrade() const override { return isStopUpgrade; }
  void UpdateTimer(double remainingSeconds) override;
  void OnMoneyChange(int64_t newMoney, int64_t oldMoney) override;
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;

  bool IsMax() const { return isMaxLvl; }
  bool IsUpgrading() const { return isUpgrading; }
  bool IsBlockLaser() const { return isBlockLaser; }
  int CostHardUpgrade() const { return costHardUpgrade; }
  int64_t CostStart() const { return costStart; }

  std::string keyLevel = "lvl";
  std::string buttonClickAudioClip = "click";
  std::string secondButtonClickAudioClip = "open";
  std::string eventStartAudioClip = "event";
  PriceLooks looks;
  PriceLooks startLooks{.canBuyTransformColor = "fire"};
  PriceLooks crystalLooks{.canBuyTransformColor = "crystal"};

 protected:
  void OnDestroy() override;

 private:
  void SetLocalization();
  void ShowSpeedingPrice();
  bool IsFreeStart() const;

  EventController& controller;
  ScreenEvents& screen;
  Image& iconImage;
  Label& titleText;
  Label& levelText;
  Label& costUpgradeText;
  Label& costStartText;
  Label& costSpeedingUpgradeText;
  Label& timerText;
  Label& maxUpgradeText;
  Button& upgradeButton;
  Button& startButton;
  Button& speedingButton;
  Button& infoButton;
  Widget& panelDefault;
  Widget& panelUpgrade;
  Slider& timerSlider;
  Widget& panelMaxUpgrade;
  Widget& panelDefaultUpgrade;
  Widget& panelStart;
  Widget& panelStartOff;
  Widget& panelLock;
  Button& unlockButton;
  Label& costUnlockText;

  std::string keyTitle;
  EventPlayerType eventPlayerType = EventPlayerType::None;
  int64_t costUnlock = 0;
  const EventLevel* currentEventLevel = nullptr;
  bool isMaxLvl = false;
  bool isUpgrading = false;
  int costHardUpgrade = 0;
  bool isActivate = false;
  int64_t costStart = 0;
  bool isStopUpgrade = false;
  bool isBlockLaser = false;
};

}  // namespace verdantOrb
