// The main menu: continue or begin a run, choose its mode, and reach the settings and bonuses.
#pragma once

#include <vector>

#include "core/data/DataManager.h"
#include "core/localization/ILanguageListener.h"
#include "core/screens/GUIScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/bars/PanelNewsMessage.h"
#include "screens/menu/SelectModeButton.h"

namespace verdantOrb {

class ScreenMenu : public GUIScreen, public ILanguageListener {
 public:
  ScreenMenu();

  /// Brings the menu in, once the loading view is done.
  void ActivateMenu();
  /// Hides the three panels.
  void HideAll();

  void OpenSetting();
  void OpenStaticBonus();
  void Continue();
  void NewGame();
  void OpenMainMenu();
  void SingInService();
  void StartGame(ModeGame mode);
  void CheckSingIn(bool isSignedIn = false);

  void OnShow() override;
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;

  std::string keyStartGame = "menu_ticker_start";
  std::string keySelectMode = "menu_ticker_mode";
  std::string keyConnect = "SingIn";
  std::string keyGPG = "GPG";

 protected:
  void OnDestroy() override;

 private:
  /// Stops the panel's tweens and fades it to a transparency.
  static Tween& FadeTo(Widget& panel, float alpha, float seconds);
  std::string Text(const std::string& key) const;

  Widget& logo;
  PanelNewsMessage& panelNews;
  Widget& topPanelTransform;
  Widget& menuPanelTransform;
  Widget& selectModePanelTransform;
  Button& singInServiceButton;
  Label& titleButtonConnect;
  Button& settigButton;
  Button& newGameButton;
  Button& newGameSecondButton;
  Button& staticBonusButton;
  Button& continueButton;
  Button& mainMenuButton;
  Widget& continueTransform;
  Widget& nonContinueTransform;
  std::vector<SelectModeButton*> modeButtons;
};

}  // namespace verdantOrb
