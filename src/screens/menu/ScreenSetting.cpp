/*
 * Drives the settings popup, whose switches and language marks mirror DataManager rather than a
 * state of their own. The constructor finds the widgets and reads the links; OnStart binds the
 * buttons and hides those that have no use at the moment. A change goes to DataManager first, and
 * the widgets are then redrawn from it. Showing the popup holds the pause and hiding it releases
 * it, while the way back to the menu passes through LeaveRun before the menu is loaded.
 */
#include "screens/menu/ScreenSetting.h"

#include "core/game/GameManager.h"
#include "core/localization/LocalisedPage.h"
#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/PopupPacing.h"
#include "engine/Engine.h"
#include "engine/files/Config.h"
#include "engine/host/Host.h"
#include "screens/common/ReturnToMenu.h"

namespace verdantOrb {
namespace {

// Switching on sets these fixed levels, so a level that stood before the switch-off is not
// restored.
constexpr float kSoundOn = 0.3f;
constexpr float kMusicOn = 1;

/// Where the links of the game lead, from "config/links.json".
struct Links {
  std::string privacyUrl;
  std::string moreGameGPlayUrl;
  std::string storeUrl;
  RECORD_FIELDS(privacyUrl, moreGameGPlayUrl, storeUrl)
};

std::string Text(const std::string& key) {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

Routine RefreshSignInLater(ScreenSetting& screen) {
  co_await RealSeconds(1);
  screen.CheckSingIn();
}

}  // namespace

ScreenSetting::ScreenSetting()
    : settingCloseButton(Part<Button>("settingCloseButton")),
      settingSoundButton(Part<Button>("settingSoundButton")),
      settingMusicButton(Part<Button>("settingMusicButton")),
      moreGameButton(Part<Button>("moreGameButton")),
      rateUsButton(Part<Button>("rateUsButton")),
      menuButton(Part<Button>("menuButton")),
      russianButton(Part<Button>("russianButton")),
      englishButton(Part<Button>("englishButton")),
      germanButton(Part<Button>("germanButton")),
      privatePolicyButton(Part<Button>("privatePolicyButton")),
      singInServiceButton(Part<Button>("singInServiceButton")),
      menuPanelTransform(Part("menuPanelTransform")),
      exitLoadTransform(Part("exitLoadTransform")),
      settingSoundOn(Part("soundSwitch/on")),
      settingSoundOff(Part("soundSwitch/off")),
      settingMusicOn(Part("musicSwitch/on")),
      settingMusicOff(Part("musicSwitch/off")),
      engSelectImage(Part("englishButton/mark")),
      rusSelectImage(Part("russianButton/mark")),
      gerSelectImage(Part("germanButton/mark")),
      textButtonPrivacy(Part<Label>("privatePolicyButton/label")),
      titleButtonConnect(Part<Label>("singInServiceButton/label")) {
  const Links links = LoadConfig<Links>("config/links.json");
  privacyUrl = links.privacyUrl;
  moreGameGPlayUrl = links.moreGameGPlayUrl;
}

void ScreenSetting::OnStart() {
  DataManager::Instance().AddLanguageListener(*this);
  textButtonPrivacy.SetText(Text(keyPrivacy));
  const auto bind = [this](Button& button, std::function<void()> action) {
    button.onClick.DisconnectAll();
    button.onClick.Connect(*this, std::move(action));
  };
  bind(settingSoundButton, [this] { ChangeSound(); });
  bind(settingMusicButton, [this] { ChangeMusic(); });
  bind(privatePolicyButton, [this] {
    // Language and address are read at the press, not at binding, so a language changed in this
    // popup picks the matching page.
    OpenLink(QTools::LocalisedPage(privacyUrl, QTools::QLocalizationManager::Instance().Language()));
  });
  bind(settingCloseButton, [this] { Close(); });
  bind(moreGameButton, [this] { OpenLink(moreGameGPlayUrl); });
  bind(rateUsButton, [this] { RateUsShow(); });
  bind(menuButton, [this] { ReturnMenu(); });
  bind(russianButton, [this] { SetLanguage(TypeLanguageEnum::Russian); });
  bind(englishButton, [this] { SetLanguage(TypeLanguageEnum::English); });
  bind(germanButton, [this] { SetLanguage(TypeLanguageEnum::German); });
  bind(singInServiceButton, [this] { SingInService(); });
  // Without the services behind them these two would do nothing, so they wait for them.
  rateUsButton.SetActive(onRateUs.IsConnected());
  // Decided once, in OnStart, and not again on show, so the game service has to be set before this
  // point.
  singInServiceButton.SetActive(GameManager::Instance().gameService != nullptr);
  UpdateSwitches();
  UpdateLanguageMarks();
  // Outside the main menu there is a run to leave, so only then is the way back shown and
  // pressable.
  const bool isInRun = GameManager::Instance().CurrentStateGame != StateGameEnum::MainMenu;
  menuButton.interactable = isInRun;
  menuPanelTransform.SetActive(isInRun);
  exitLoadTransform.SetActive(false);
  Engine::Current().onForeground.Connect(*this, [this] { StartRoutine(RefreshSignInLater(*this)); });
}

void ScreenSetting::OnDestroy() {
  // At shutdown the manager can be gone first, so it is asked for only while awake. While it
  // lives, it must not keep a listener that no longer exists.
  if (DataManager::IsAwake()) DataManager::Instance().RemoveLanguageListener(*this);
}

void ScreenSetting::UpdateSwitches() {
  const DataManager& data = DataManager::Instance();
  // One widget of each pair shows, since the two tests complement each other; a value of 0 counts
  // as off.
  settingSoundOn.SetActive(data.SoundValue() > 0);
  settingSoundOff.SetActive(data.SoundValue() <= 0);
  settingMusicOn.SetActive(data.MusicValue() > 0);
  settingMusicOff.SetActive(data.MusicValue() <= 0);
}

void ScreenSetting::UpdateLanguageMarks() {
  const TypeLanguageEnum language = DataManager::Instance().GetCurrentData()->TypeLanguage;
  engSelectImage.SetActive(language == TypeLanguageEnum::English);
  rusSelectImage.SetActive(language == TypeLanguageEnum::Russian);
  gerSelectImage.SetActive(language == TypeLanguageEnum::German);
}

void ScreenSetting::ChangeSound() {
  DataManager& data = DataManager::Instance();
  const bool isOn = data.SoundValue() > 0;
  // isOn is the state before the press. The clip starts before the value changes, since after a
  // switch-off it would play at a value of 0. From 0.3 a press leads to 0, and from 0 back to 0.3.
  Sounds().Play(isOn ? toggleOffAudioClip : toggleOnAudioClip);
  data.SetSoundValue(isOn ? 0 : kSoundOn, true);
  UpdateSwitches();
}

void ScreenSetting::ChangeMusic() {
  DataManager& data = DataManager::Instance();
  const bool isOn = data.MusicValue() > 0;
  Sounds().Play(isOn ? toggleOffAudioClip : toggleOnAudioClip);
  data.SetMusicValue(isOn ? 0 : kMusicOn, true);
  UpdateSwitches();
}

void ScreenSetting::SetLanguage(TypeLanguageEnum language) {
  Sounds().Play(switchAudioClip);
  DataManager::Instance().SetLanguage(language, true);
  // OnLanguageChange redraws the texts but not the marks, so these are set here, once the data
  // holds the new language.
  UpdateLanguageMarks();
}

void ScreenSetting::RateUsShow() { onRateUs(StateGameEnum::Pause); }

void ScreenSetting::SingInService() {
  GameManager& game = GameManager::Instance();
  if (game.gameService && game.gameService->IsAutheticated()) return game.ShowAchievements();
  // The answer comes later, perhaps in another scene.
  game.SingInService(
      [self = Handle<ScreenSetting>(this)](bool isSignedIn) {
        if (self) self->CheckSingIn(isSignedIn);
      },
      false);
}

void ScreenSetting::CheckSingIn(bool) {
  const GameManager& game = GameManager::Instance();
  // Reads the service instead of the argument, so the call without one from OnShow is as good as
  // an answer. No service means the connect text.
  const bool isSignedIn = game.gameService && game.gameService->IsAutheticated();
  titleButtonConnect.SetText(Text(isSignedIn ? keyGPG : keyConnect));
}

void ScreenSetting::Close() {
  // Signalled here and not in OnHide, so OpenDailyReward, which hides the screen itself, does not
  // raise it.
  onPopupClosed();
  GUIController::Instance().HideScreen(*this);
}

void ScreenSetting::ReturnMenu() {
  // A second press would start another LeaveRun, so the flag lets just the first one through.
  if (isLeaving) return;
  isLeaving = true;
  GameManager::Instance().isNeedTutor = true;
  LeaveRun(*this, exitLoadTransform, [] { GameManager::Instance().LoadMenu(); });
}

void ScreenSetting::OpenDailyReward() {
  GUIController::Instance().ShowScreen("ScreenDailyBonus", false);
  GUIController::Instance().HideScreen(*this);
}

void ScreenSetting::OnShow() {
  pause.Hold();
  Sounds().Play(openScreenAudioClip);
  CheckSingIn();
}

void ScreenSetting::OnHide() { pause.Release(); }

void ScreenSetting::OnLanguageChange(TypeLanguageEnum) {
  textButtonPrivacy.SetText(Text(keyPrivacy));
  CheckSingIn();
}

}  // namespace verdantOrb
