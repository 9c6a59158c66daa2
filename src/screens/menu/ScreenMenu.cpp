/*
 * Runs the main menu as two panels that fade into each other, the start panel and the mode choice,
 * with a ticker line for both. The constructor binds the buttons and hides everything;
 * ActivateMenu later fades the start panel in. From there NewGame and OpenMainMenu swap the
 * panels, while Continue and StartGame both leave for play through GameManager. The sign-in label
 * is refreshed apart from this: on show, on an answer of the service, on a language change and
 * after a return to the foreground.
 */
#include "screens/menu/ScreenMenu.h"

#include "core/game/GameManager.h"
#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "engine/Engine.h"
#include "screens/menu/ScreenSetting.h"

namespace verdantOrb {
namespace {

constexpr float kQuickFade = 0.1f;
constexpr float kPanelFade = 0.5f;
constexpr float kFirstFade = 1;

// The wait comes before the check, so the label reads the service's state one second after the
// return, not at that very moment.
Routine RefreshSignInLater(ScreenMenu& menu) {
  co_await RealSeconds(1);
  menu.CheckSingIn();
}

}  // namespace

ScreenMenu::ScreenMenu()
    : logo(Part("logo")),
      panelNews(Part<Label>("panelNews").Add<PanelNewsMessage>()),
      topPanelTransform(Part("topPanelTransform")),
      menuPanelTransform(Part("menuPanelTransform")),
      selectModePanelTransform(Part("selectModePanelTransform")),
      singInServiceButton(Part<Button>("singInServiceButton")),
      titleButtonConnect(Part<Label>("singInServiceButton/label")),
      settigButton(Part<Button>("settigButton")),
      newGameButton(Part<Button>("newGameButton")),
      newGameSecondButton(Part<Button>("newGameSecondButton")),
      staticBonusButton(Part<Button>("staticBonusButton")),
      continueButton(Part<Button>("continueButton")),
      mainMenuButton(Part<Button>("mainMenuButton")),
      continueTransform(Part("continueTransform")),
      nonContinueTransform(Part("nonContinueTransform")) {
  const auto bind = [this](Button& button, void (ScreenMenu::*action)()) {
    button.onClick.DisconnectAll();
    button.onClick.Connect(*this, [this, action] { (this->*action)(); });
  };
  bind(settigButton, &ScreenMenu::OpenSetting);
  bind(continueButton, &ScreenMenu::Continue);
  bind(singInServiceButton, &ScreenMenu::SingInService);
  bind(staticBonusButton, &ScreenMenu::OpenStaticBonus);
  bind(newGameButton, &ScreenMenu::NewGame);
  bind(newGameSecondButton, &ScreenMenu::NewGame);
  bind(mainMenuButton, &ScreenMenu::OpenMainMenu);
  modeButtons = {&Part("modeDefault").Add<SelectModeButton>(ModeGame::Default),
                 &Part("modeGod").Add<SelectGodModeButton>()};
  struct ModeCard {
    const char* card;
    const char* keyTitle;
    const char* keyText;
  };
  for (const ModeCard& mode :
       {ModeCard{.card = "modeDefault", .keyTitle = "mode_default", .keyText = "mode_default_text"},
        ModeCard{.card = "modeGod", .keyTitle = "mode_god", .keyText = "mode_god_text"}}) {
    Part<Label>(std::string(mode.card) + "/title").SetKey(mode.keyTitle);
    Part<Label>(std::string(mode.card) + "/description").SetKey(mode.keyText);
  }
  // Each button reports its own mode, so StartGame gets Default or GodMode without knowing which
  // card was pressed.
  for (SelectModeButton* button : modeButtons) button->Init([this](ModeGame mode) { StartGame(mode); });
  HideAll();
  DataManager::Instance().AddLanguageListener(*this);
  GameManager::onHideMenuPanels.Connect(*this, [this] { HideAll(); });
  Engine::Current().onForeground.Connect(*this, [this] { StartRoutine(RefreshSignInLater(*this)); });
}

void ScreenMenu::OnDestroy() {
  if (DataManager::IsAwake()) DataManager::Instance().RemoveLanguageListener(*this);
  for (SelectModeButton* button : modeButtons) button->Destroy();
}

std::string ScreenMenu::Text(const std::string& key) const {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

Tween& ScreenMenu::FadeTo(Widget& panel, float alpha, float seconds) {
  return Reanimate(panel).To(panel.alpha, alpha, seconds);
}

void ScreenMenu::HideAll() {
  // The top panel only turns transparent, while the two others are also deactivated; that is why
  // ActivateMenu need not activate it. Stopping the tweens keeps a running fade from raising the
  // alpha again.
  topPanelTransform.alpha = 0;
  Tweens().Stop(topPanelTransform);
  for (Widget* panel : {&selectModePanelTransform, &menuPanelTransform}) {
    Tweens().Stop(*panel);
    panel->SetActive(false);
    panel->alpha = 0;
  }
  panelNews.SetText("");
}

void ScreenMenu::ActivateMenu() {
  // Starts at 86 percent, so the logo has a way to grow; OutBack overshoots full size a little
  // before it settles.
  logo.scale = Vec3(0.86f, 0.86f, 1);
  Reanimate(logo).To(logo.scale, Vec3(1), 1.2f, Ease::OutBack);
  panelNews.StartPrintText(Text(keyStartGame));
  menuPanelTransform.SetActive(true);
  // A run can be continued only if its planet is set; NamePlanet::None brings up the other block
  // instead.
  const bool hasRun = DataManager::Instance().VerdantOrbData()->NamePlanet != NamePlanet::None;
  continueTransform.SetActive(hasRun);
  nonContinueTransform.SetActive(!hasRun);
  FadeTo(menuPanelTransform, 1, kFirstFade);
  FadeTo(topPanelTransform, 1, kFirstFade);
}

void ScreenMenu::OpenSetting() { GUIController::Instance().ShowScreen<ScreenSetting>(false); }

void ScreenMenu::OpenStaticBonus() { GUIController::Instance().ShowScreen("ScreenUpgradeBonus", false); }

void ScreenMenu::Continue() {
  FadeTo(menuPanelTransform, 0, kQuickFade);
  FadeTo(selectModePanelTransform, 0, kQuickFade);
  const auto run = DataManager::Instance().VerdantOrbData();
  GameManager& game = GameManager::Instance();
  // Planet and mode come from the stored run, and the last argument is true here but false in
  // StartGame.
  game.SetPlanet(run->NamePlanet, run->ModeGame, true);
  game.StartGame(StateGameEnum::Pause, true);
}

void ScreenMenu::NewGame() {
  // The swap waits for the end of the fade-out, so the panels do not overlap: 0.1 seconds out,
  // then 0.5 seconds in. The new panel is activated while its alpha is still 0.
  FadeTo(menuPanelTransform, 0, kQuickFade).Then([this] {
    selectModePanelTransform.SetActive(true);
    menuPanelTransform.SetActive(false);
    FadeTo(selectModePanelTransform, 1, kPanelFade);
    panelNews.StartPrintText(Text(keySelectMode));
  });
}

void ScreenMenu::OpenMainMenu() {
  FadeTo(selectModePanelTransform, 0, kQuickFade).Then([this] {
    menuPanelTransform.SetActive(true);
    selectModePanelTransform.SetActive(false);
    FadeTo(menuPanelTransform, 1, kPanelFade);
    panelNews.StartPrintText(Text(keyStartGame));
  });
}

void ScreenMenu::SingInService() {
  GameManager& game = GameManager::Instance();
  if (game.gameService && game.gameService->IsAutheticated()) return game.ShowAchievements();
  // The answer comes later, perhaps in another scene.
  game.SingInService(
      [self = Handle<ScreenMenu>(this)](bool isSignedIn) {
        if (self) self->CheckSingIn(isSignedIn);
      },
      false);
}

void ScreenMenu::StartGame(ModeGame mode) {
  FadeTo(menuPanelTransform, 0, kQuickFade);
  FadeTo(selectModePanelTransform, 0, kQuickFade);
  DataManager& data = DataManager::Instance();
  // The data is reset and the save deleted before the planet is set, so the new choice is made on
  // fresh data. Statistics and onNewGame come last, once the game has its planet and mode.
  data.NewGame();
  data.DeleteSave();
  GameManager& game = GameManager::Instance();
  game.SetPlanet(NamePlanet::Earth, mode, false);
  game.StartGame(StateGameEnum::Pause, true);
  data.StartStatisticPlanet(NamePlanet::Earth, mode);
  GameManager::onNewGame(NamePlanet::Earth, mode);
}

void ScreenMenu::CheckSingIn(bool) {
  const GameManager& game = GameManager::Instance();
  // The argument is ignored: the service itself is asked, so callers without an answer get the
  // right label too. A null service counts as signed out.
  const bool isSignedIn = game.gameService && game.gameService->IsAutheticated();
  titleButtonConnect.SetText(Text(isSignedIn ? keyGPG : keyConnect));
}

void ScreenMenu::OnShow() {
  CheckSingIn();
  GameManager& game = GameManager::Instance();
  // The answer may come after the menu is gone.
  const auto signedIn = [self = Handle<ScreenMenu>(this)](bool isSignedIn) {
    if (self) self->CheckSingIn(isSignedIn);
  };
  // The key is written right after the first request, without waiting for its answer, so the call
  // passes false once and true on later shows, even if that first sign-in fails.
  if (Settings().HasKey("singIn")) {
    game.SingInService(signedIn, true);
  } else {
    Log::Info("auto singIn");
    game.SingInService(signedIn, false);
    Settings().SetInt("singIn", 1);
  }
}

void ScreenMenu::OnLanguageChange(TypeLanguageEnum) {
  // A hidden menu prints nothing. The text depends on the panel that is active, and during a
  // fade-out that is still the old one.
  if (IsShowed())
    panelNews.StartPrintText(Text(selectModePanelTransform.IsActiveSelf() ? keySelectMode : keyStartGame));
  CheckSingIn();
}

}  // namespace verdantOrb
