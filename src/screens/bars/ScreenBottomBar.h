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
  void OnDateChange(DateTime newDate) override;
  /// The share of blocked player events: the overlay's alpha, hidden at 0 or below.
  void OnCountDamageChange(float countDamage);
  void OnCountDamageChange(int /*startDay*/, int /*endDay*/) {}

  GUIScreen* CurrentScreen() const { return currentScreen; }
  const std::vector<ButtonBar*>& ButtonBars() const { return buttonBars; }

  int countDayToStartAnimShop = 300;
  std::string keyError = "No_Connection";

 protected:
  void OnDestroy() override;

 private:
  Routine Appear();
  Routine Disappear();

  Widget& mainCanvasGroup;
  Widget& damageCanvasGroup;
  PanelNewsMessage& panelNewsMessage;
  std::vector<ButtonBar*> buttonBars;
  std::vector<InfoBonusEvent> bonusList;
  GUIScreen* currentScreen = nullptr;
  int startID = 0;
  RoutineHandle display;
};

}  // namespace verdantOrb
