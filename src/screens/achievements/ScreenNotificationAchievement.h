// The popup of a newly earned achievement: what it was, and its crystals to take now.
#pragma once

#include "core/screens/GUIScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/AchievementsDisplayController.h"

namespace verdantOrb {

class ScreenNotificationAchievement : public GUIScreen, public IAchievementPopup {
 public:
  ScreenNotificationAchievement();

  void SetInfo(const AchievementInfo& info);
  /// Pays the achievement once, whatever else has paid it or however often it is pressed.
  void GiveReward();
  /// The reward stays to be taken in the achievements tab, whose button then asks for attention.
  void Close();

  void OnShow() override;
  void BackButton() override { Close(); }
  bool IsPopupShown() const override { return IsShowed(); }
  void ShowAchievement(const AchievementInfo& info) override;

  const AchievementInfo& Achievement() const { return achievement; }

  std::string openPanelAudioClip = "achievement";

 private:
  /// Once per showing: the first of a reward and a close wins.
  bool BeginLeaving();

  Button& getRewardButton;
  Button& closeButton;
  Label& itemImage;
  Label& titleText;
  Label& descriptionText;
  Label& rewardText;
  Label& progressText;
  AchievementInfo achievement;
  bool isLeaving = false;
};

}  // namespace verdantOrb
