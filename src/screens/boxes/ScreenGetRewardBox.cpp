/*
 * Presents what an opened box gave. The box controller's signal leads to ShowOpened, which resets
 * the popup, fills one prepared row per reward and then shows the screen. The game is held paused
 * from OnShow to OnHide.
 */
#include "screens/boxes/ScreenGetRewardBox.h"

#include "core/game/GameManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/PopupPacing.h"
#include "engine/ui/LayoutFile.h"
#include "game/VerdantGame.h"
#include "screens/boxes/LootBoxRewardUI.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/SpriteImage.h"

namespace verdantOrb {

ScreenGetRewardBox::ScreenGetRewardBox()
    : closeButton(Part<Button>("closeButton")),
      closeSecondButton(Part<Button>("closeSecondButton")),
      iconImage(Part<Image>("iconImage")),
      titleText(Part<Label>("titleText")),
      infoOpenBoxText(Part<Label>("infoOpenBoxText")) {
  for (Button* button : {&closeButton, &closeSecondButton}) {
    button->onClick.DisconnectAll();
    button->onClick.Connect(*this, [this] { ClosePopup(); });
  }
  Widget& content = Part("rewards");
  // Rows are made once and reused for each box. Both vectors grow together, so one index names the
  // same row in either.
  for (int i = 0; i < BoxInfoConfig::kRewardRows; ++i) {
    Widget& row = LoadLayout("components/LootBoxReward", content);
    row.name = std::to_string(i);
    rewardRows.push_back(&row);
    rewards.push_back(&row.Add<LootBoxRewardUI>());
  }
  if (!VerdantGame::IsAwake()) return;
  VerdantGame::Instance().BoxController().onBoxOpened.Connect(
      *this,
      [this](const BoxInfo& info, const std::vector<RolledReward>& rolled) { ShowOpened(info, rolled); });
}

// Init must come first: it hides the rows and sets the counter to zero, and AddReward fills on
// from that counter.
void ScreenGetRewardBox::ShowOpened(const BoxInfo& info, const std::vector<RolledReward>& rolled) {
  Init(info.iconSprite, Localised(info.keyTitle));
  for (const RolledReward& reward : rolled) AddReward(reward.icon, reward.topTitle, reward.bottomTitle);
  GUIController::Instance().ShowScreen(*this, false);
}

void ScreenGetRewardBox::Init(const std::string& icon, const std::string& title) {
  ShowSprite(iconImage, icon);
  titleText.SetText(fmt::format("{} {}", title, Localised(keyTitleBox)));
  infoOpenBoxText.SetText(fmt::format("{} {}", title, Localised(keyOpenDescrBox)));
  for (Widget* row : rewardRows) row->SetActive(false);
  counterReward = 0;
}

void ScreenGetRewardBox::AddReward(const std::string& icon, const std::string& topTitle,
                                   const std::string& bottomTitle) {
  // Rewards beyond the prepared rows are not shown; this affects the display only.
  if (counterReward >= rewards.size()) return;
  rewards[counterReward]->Init(icon, topTitle, bottomTitle);
  rewardRows[counterReward]->SetActive(true);
  ++counterReward;
}

// Listeners hear of the closing before the screen is hidden. Both buttons and the back button end
// up here.
void ScreenGetRewardBox::ClosePopup() {
  onPopupClosed();
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

void ScreenGetRewardBox::OnShow() { pause.Hold(); }

void ScreenGetRewardBox::OnHide() { pause.Release(); }

}  // namespace verdantOrb
