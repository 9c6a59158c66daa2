// The events tab: a row per player event, and while enemy rockets keep events blocked a panel with the days
// left and the two ways to lift the block, crystals for part of it or a rewarded video for all of it.
#pragma once

#include <vector>

#include "core/data/DataListeners.h"
#include "core/localization/ILanguageListener.h"
#include "core/screens/GUIScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "simulation/events/EventController.h"

namespace verdantOrb {

class EventButton;

class ScreenEvents : public GUIScreen,
                     public IEventsPanel,
                     public IDamageListener,
                     public ILanguageListener,
                     public IMoneyListener {
 public:
  ScreenEvents();

  void CreateEvent(const InfoLevelEvent& entry) override;
  void UpdateInfo(EventPlayerType type) override;
  /// Counts the achievement when every row is at its top and none is upgrading.
  void CheckAchievementEvent() override;
  bool IsShowed() const override { return GUIScreen::IsShowed(); }

  void OnShow() override;
  /// The events tip, the first time the tab opens or after twenty days.
  void ShowTips() override;
  void OnCountDamageChange(int startDay, int endDay) override;
  void OnCountDamageChange(float /*countDamage*/) override {}
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;
  void OnMoneyChange(int64_t newMoney, int64_t oldMoney) override;

  /// Part of the block for crystals.
  void UnlockDamage();
  /// The whole block for a rewarded video.
  void UnlockAds();
  void ShowInfo();

  const std::vector<EventButton*>& EventButtons() const { return eventButtons; }

  int costUnlockDamageHard = 1;
  int countUnlock = 15;
  std::string keyDay = "day_low";
  std::string keyInfoTitle = "events_info_title";
  std::string keyInfoDescr = "events_info_text";
  std::string keyClose = "close";
  std::string canBuyColor = "priceDark";
  std::string notBuyColor = "priceShort";

 protected:
  void OnDestroy() override;

 private:
  void ShowBlockDays(int endDay);
  /// The block panel takes the top of the sheet, and the list makes room for it.
  void ShowBlockPanel(bool isShown);
  void ColourCostUnlock();
  EventController* Controller() const;

  Widget& contentEvent;
  Widget& scroll;
  Widget& blockPanelTransform;
  Label& messageBlockText;
  Button& unlockDamageHardButton;
  Button& unlockDamageAdsButton;
  Label& costUnlockText;
  Label& countUnlockText;
  Button& infoButton;
  std::vector<EventButton*> eventButtons;
};

}  // namespace verdantOrb
