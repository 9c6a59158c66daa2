/*
 * Shows a popup for one achievement, with its reward to collect. ShowAchievement fills in the
 * texts and opens it, and both buttons leave through BeginLeaving, which lets one tap through per
 * showing. GiveReward pays unless the reward was already taken, while Close leaves it uncollected
 * and draws attention to the achievements button.
 */
#include "screens/achievements/ScreenNotificationAchievement.h"

#include "core/data/DataManager.h"
#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"
#include "screens/achievements/ScreenAchievement.h"
#include "screens/bars/ScreenBottomBar.h"
#include "screens/storage/EconomyText.h"
#include "services/achievements/AchievementConfig.h"

namespace verdantOrb {

ScreenNotificationAchievement::ScreenNotificationAchievement()
    : getRewardButton(Part<Button>("getRewardButton")),
      closeButton(Part<Button>("closeButton")),
      itemImage(Part<Label>("itemImage")),
      titleText(Part<Label>("titleText")),
      descriptionText(Part<Label>("descriptionText")),
      rewardText(Part<Label>("getRewardButton/label")),
      progressText(Part<Label>("progressText")) {
  getRewardButton.onClick.DisconnectAll();
  getRewardButton.onClick.Connect(*this, [this] { GiveReward(); });
  closeButton.onClick.DisconnectAll();
  closeButton.onClick.Connect(*this, [this] { Close(); });
}

void ScreenNotificationAchievement::OnShow() {
  isLeaving = false;
  if (!openPanelAudioClip.empty()) Sounds().Play(openPanelAudioClip);
}

void ScreenNotificationAchievement::SetInfo(const AchievementInfo& info) {
  // Kept as a copy, because GiveReward needs the id and reward long after the caller's reference
  // was passed in.
  achievement = info;
  itemImage.SetText(info.iconSprite);
  titleText.SetText(Localised(info.TitleKey));
  descriptionText.SetText(DescriptionOf(info));
  // The one argument is used twice, so a limit of 50 reads 50/50.
  progressText.SetText(fmt::format("{0}/{0}", info.Limit));
  rewardText.SetText(fmt::format("{}", info.Reward));
}

void ScreenNotificationAchievement::ShowAchievement(const AchievementInfo& info) {
  SetInfo(info);
  GUIController::Instance().ShowScreen(*this, false);
}

bool ScreenNotificationAchievement::BeginLeaving() {
  // The exchange returns the old flag: the first tap gets false and goes on, a second gets true
  // and stops here. OnShow clears it for the next showing.
  if (std::exchange(isLeaving, true)) return false;
  if (VerdantGame::IsAwake()) VerdantGame::Instance().Ads();
  PlayClick();
  return true;
}

void ScreenNotificationAchievement::GiveReward() {
  if (!BeginLeaving()) return;
  DataManager& store = DataManager::Instance();
  // The tab's row may have paid it while the popup waited.
  if (!store.IsGetAchievement(achievement.Id)) {
    store.AddGetAchievement(achievement.Id, true);
    store.AddHardMoney(achievement.Reward);
  }
  GUIController::Instance().HideScreen(*this);
}

void ScreenNotificationAchievement::Close() {
  if (!BeginLeaving()) return;
  GUIController& screens = GUIController::Instance();
  screens.HideScreen(*this);
  const auto* tab = screens.FoundScreen<ScreenAchievement>();
  // With the tab already in view the player needs no pointer to it.
  if (tab && tab->IsDisplayed()) return;
  // The bar and its button are both optional; without them the popup just closes.
  if (auto* bar = screens.FoundScreen<ScreenBottomBar>()) {
    if (auto* button = bar->FoundButton<ButtonAchievement>()) button->EffectAnimation();
  }
}

}  // namespace verdantOrb
