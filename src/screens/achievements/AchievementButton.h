// One achievement of the tab: icon, name, what counts and how far it has come, and its reward.
#pragma once

#include <functional>

#include "core/Common.h"
#include "core/data/GameEnums.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace verdantOrb {

/// Sits on the row's panel.
class AchievementButton : public Component {
 public:
  AchievementButton();

  void Init(AchievementNames id, const std::string& icon, const std::string& titleKey,
            const std::string& descrKey, int needValue, int currentValue, bool isEarned, bool isGetReward,
            int reward, std::function<void(AchievementNames)> getRewardAction);
  void UpdateInformation(int currentValue, bool isEarned, bool isGetReward);
  /// Pays once, and only once earned.
  void GetReward();
  void UpdateLocalization();

  AchievementNames Id() const { return id; }
  int CurrentValue() const { return currentValue; }
  bool IsEarned() const { return isEarned; }
  bool IsGetReward() const { return isGetReward; }

  std::string buttonClickAudioClip = "reward";

 private:
  Widget& row;
  Label& iconImage;
  Label& titleText;
  Label& descrText;
  Label& progressText;
  Label& rewardText;
  Slider& progressBarImage;
  Button& getRewardButton;
  Widget& getRewardTransform;
  Widget& getRewardDisTransform;
  Widget& rewardPanelTransform;
  Widget& receivedPanelTransform;
  AchievementNames id = AchievementNames::GrowthEcology1000ToDay10;
  std::string keyTitle;
  std::string keyDesr;
  int needValue = 1;
  int currentValue = 0;
  bool isEarned = false;
  bool isGetReward = false;
  int reward = 0;
  std::function<void(AchievementNames)> getRewardAction;
};

}  // namespace verdantOrb
