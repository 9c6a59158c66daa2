// The achievements tab: every achievement as a row with its progress, and its reward once earned.
#pragma once

#include <vector>

#include "core/localization/ILanguageListener.h"
#include "core/screens/GUIScreen.h"
#include "engine/ui/Button.h"
#include "screens/achievements/AchievementButton.h"

namespace verdantOrb {

class ScreenAchievement : public GUIScreen, public ILanguageListener {
 public:
  ScreenAchievement();

  /// Makes one row per achievement, once per scene.
  void Init();
  /// Refreshes every row; collected rows go last, earned ones not yet collected first.
  void UpdateInfo();
  /// Fades the tab in, or out without closing it: the tabs switch with these.
  void Display();
  void NoDisplay(bool isForce);
  void Close();
  void ShowInfo();
  /// Its row goes last, once its reward is collected.
  void SortAchievement(AchievementNames id);
  bool IsDisplayed() const { return isDisplayed; }

  void OnShow() override;
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;

  const std::vector<AchievementButton*>& AchievementButtonList() const { return achievementButtonList; }

  std::string keyInfoTitle = "achievements_info_title";
  std::string keyInfoDescr = "achievements_info_text";
  std::string keyClose = "close";

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void MoveRow(AchievementButton& row, bool toEnd);

  Widget& sheet;
  Widget& content;
  Button& infoButton;
  std::vector<AchievementButton*> achievementButtonList;
  bool isDisplayed = false;
};

}  // namespace verdantOrb
