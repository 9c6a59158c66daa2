// The strip at the bottom of the game: the news ticker, the badges of bought bonuses, and the tabs that
// switch the main panel.
#pragma once

#include <typeinfo>
#include <vector>

#include "core/data/DataListeners.h"
#include "core/screens/GUIScreen.h"
#include "screens/bars/ButtonBar.h"
#include "screens/bars/InfoBonusEvent.h"
#include "screens/bars/PanelNewsMessage.h"
#include "screens/bars/RewardPanelNews.h"

namespace verdantOrb {

class ScreenBottomBar : public GUIScreen, public IDateListener {
 public:
  ScreenBottomBar();

  void Init();
  /// Switches the tabs on one by one and opens the modificators tab.
  void InitDisplay();
  /// Switches the tabs off one by one and fades the bar out.
  void DisableDisplay();
  /// Shows the tab's screen in place of the current one; the caller selects the tab.
  void ShowScreen(GUIScreen& guiScreen, ButtonBar* button);
  /// The first tab of exactly that type, or null.
  template <class T>
  T* FoundButton() const {
    for (ButtonBar* button : buttonBars) {
      if (typeid(*button) == typeid(T)) return static_cast<T*>(button);
    }
    return nullptr;
  }
  /// Types the opening line of the ticker.
  void ActivateGame();
  void DisplayMessageNew(std::string message) { panelNewsMessage.StartPrintText(std::move(message)); }
  /// Types the news controller's next line once the ticker is idle and no reward is offered, in place of
  /// a line still waiting.
  void ImportantNews();
  /// Offers a news reward in place of the ticker; `close` runs once it has gone, then the news goes on.
  void SetRewardPanel(bool isHard, int64_t rewardMoney, float time, Action close);
  /// True while a news reward is offered; asking may open one.
  bool IsCanReward();
  /// Pulses the shop now and then, and types news after a quiet stretch of days.
  void OnDateChange(DateTime newDate) override;
  /// The share of blocked player events: the overlay's alpha, hidden at 0 or below.
  void OnCountDamageChange(float countDamage);
  void OnCountDamageChange(int /*startDay*/, int /*endDay*/) {}

  GUIScreen* CurrentScreen() const { return currentScreen; }
  const std::vector<ButtonBar*>& ButtonBars() const { return buttonBars; }

  int countDayToStartAnimShop = 300;
  /// Days without a news line after which one is typed.
  int countDayToUpdateNews = 8;
  std::string keyError = "No_Connection";

 protected:
  void OnDestroy() override;

 private:
  Routine Appear();
  Routine Disappear();

  Widget& mainCanvasGroup;
  Widget& damageCanvasGroup;
  Routine News();

  PanelNewsMessage& panelNewsMessage;
  RewardPanelNews& rewardPanel;
  std::vector<ButtonBar*> buttonBars;
  std::vector<InfoBonusEvent> bonusList;
  GUIScreen* currentScreen = nullptr;
  int startID = 0;
  int startIDNews = 0;
  RoutineHandle display;
  RoutineHandle newsCor;
};

}  // namespace verdantOrb
