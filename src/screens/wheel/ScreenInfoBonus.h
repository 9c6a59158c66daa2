// The wheel's prize: its picture, name and amount, granted once when the popup closes. A box that finds no
// free slot turns into a free spin at once, and the popup then grants nothing more.
#pragma once

#include "core/screens/GUIScreen.h"
#include "economy/rewards/RewardInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

class ScreenInfoBonus : public GUIScreen {
 public:
  ScreenInfoBonus();

  /// `close` runs when the popup hides. `grant` gives the prize, once; by default the reward controller.
  void Init(const RewardInfo& rewardInfo, Action close, Action grant = {});
  void ClosePopup();

  /// The game state stays as it is: the wheel below keeps the game paused.
  void OnHide() override;
  void EndEffect() override { Sounds().Play(openScreenAudioClip); }
  void BackButton() override { ClosePopup(); }

  const RewardInfo& CurrentRewardInfo() const { return currentRewardInfo; }
  bool GetReward() const { return getReward; }

  std::string keyCountValue = "Pieces";
  /// The amount of a currency or of spins, under a title that names it.
  std::string keyAmount = "amount";
  std::string keyLvl = "lvl";

 private:
  void Grant();
  /// The texts and picture of a currency or of free spins.
  void ShowDisplay(RewardTypeEnum type, int count);

  Button& closeButton;
  Button& closeSecondButton;
  Label& titleText;
  Label& messageText;
  Label& descriptionText;
  Label& statusText;
  Image& iconImage;
  Label& iconText;
  bool getReward = false;
  RewardInfo currentRewardInfo;
  Action closeAction;
  Action grantAction;
};

}  // namespace verdantOrb
