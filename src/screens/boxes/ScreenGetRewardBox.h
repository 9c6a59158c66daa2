// The opened box: its picture and title, and the rewards it gave, one row each.
#pragma once

#include <vector>

#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "economy/boxes/BoxController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

class LootBoxRewardUI;

class ScreenGetRewardBox : public GUIScreen {
 public:
  ScreenGetRewardBox();

  void Init(const std::string& icon, const std::string& title);
  void AddReward(const std::string& icon, const std::string& topTitle, const std::string& bottomTitle);
  void ClosePopup();

  void OnShow() override;
  /// The game goes on, whatever it was before.
  void OnHide() override;
  void EndEffect() override { Sounds().Play(openScreenAudioClip); }
  void BackButton() override { ClosePopup(); }

  std::string keyTitleBox = "reward_box_title";
  std::string keyOpenDescrBox = "reward_box_descr";

 private:
  PopupPause pause;
  void ShowOpened(const BoxInfo& info, const std::vector<RolledReward>& rewards);

  Button& closeButton;
  Button& closeSecondButton;
  Image& iconImage;
  Label& titleText;
  Label& infoOpenBoxText;
  std::vector<Widget*> rewardRows;
  std::vector<LootBoxRewardUI*> rewards;
  std::size_t counterReward = 0;
};

}  // namespace verdantOrb
