// The on-device game service's own view of the player's achievements: each with its icon, texts and
// progress, earned ones marked.
#pragma once

#include "core/localization/ILanguageListener.h"
#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

class ScreenServiceAchievements : public GUIScreen, public ILanguageListener {
 public:
  ScreenServiceAchievements();

  void Close();

  void OnShow() override;
  void OnHide() override { pause.Release(); }
  void BackButton() override { Close(); }
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;

  std::string keySummary = "ach_view_summary";

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  /// Made again at every showing, so that it reads as the statistics stand.
  void FillRows();

  Widget& content;
  Label& summaryText;
  Button& closeButton;
  PopupPause pause;
};

}  // namespace verdantOrb
