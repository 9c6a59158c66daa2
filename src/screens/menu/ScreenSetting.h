// The settings popup: sound, music, language, sign-in, rating, links, and the way back to the menu.
#pragma once

#include "core/data/DataManager.h"
#include "core/game/GameState.h"
#include "core/localization/ILanguageListener.h"
#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

// Registers for language changes in OnStart and leaves in OnDestroy, so its texts are kept up
// while the popup is hidden too.
class ScreenSetting : public GUIScreen, public ILanguageListener {
 public:
  ScreenSetting();

  void ChangeSound();
  void ChangeMusic();
  void SetLanguage(TypeLanguageEnum language);
  void RateUsShow();
  void SingInService();
  void Close();
  void ReturnMenu();
  void OpenDailyReward();
  // The argument is not read; the label follows the state of the game service.
  void CheckSingIn(bool isSignedIn = false);

  void OnShow() override;
  void OnHide() override;
  void BackButton() override { Close(); }
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;

  /// The rate-us window, once the rating service is connected.
  static inline Signal<StateGameEnum> onRateUs;

  std::string keyPrivacy = "privacy";
  std::string keyConnect = "SingIn";
  std::string keyGPG = "GPG";
  // This address and the next come from the links config, read in the constructor.
  std::string moreGameGPlayUrl;
  std::string privacyUrl;
  std::string toggleOnAudioClip = "open";
  std::string toggleOffAudioClip = "close";
  std::string switchAudioClip = "click";
  // Held from OnShow to OnHide, so the hold ends whether Close or OpenDailyReward hides the popup.
  PopupPause pause;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void UpdateSwitches();
  void UpdateLanguageMarks();

  Button& settingCloseButton;
  Button& settingSoundButton;
  Button& settingMusicButton;
  Button& moreGameButton;
  Button& rateUsButton;
  Button& menuButton;
  Button& russianButton;
  Button& englishButton;
  Button& germanButton;
  Button& privatePolicyButton;
  Button& singInServiceButton;
  Widget& menuPanelTransform;
  // Inactive after OnStart; ReturnMenu hands it to LeaveRun.
  Widget& exitLoadTransform;
  // Of each on and off pair one is active at a time, chosen by UpdateSwitches.
  Widget& settingSoundOn;
  Widget& settingSoundOff;
  Widget& settingMusicOn;
  Widget& settingMusicOff;
  Widget& engSelectImage;
  Widget& rusSelectImage;
  Widget& gerSelectImage;
  Label& textButtonPrivacy;
  Label& titleButtonConnect;
  // Set by the first ReturnMenu, which makes later presses do nothing.
  bool isLeaving = false;
};

}  // namespace verdantOrb
