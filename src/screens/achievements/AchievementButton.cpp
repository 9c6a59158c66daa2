/*
 * Runs one achievement row. Init stores the row's data and wires its button, UpdateInformation
 * turns progress and the two flags into what is visible, and GetReward pays through the data
 * manager before telling the owner by callback. The data manager's record decides whether a reward
 * was already paid, since the popup can pay it too.
 */
#include "screens/achievements/AchievementButton.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "engine/ui/Panel.h"
#include "screens/storage/EconomyText.h"
#include "services/achievements/AchievementsController.h"

namespace verdantOrb {

// The cast throws std::bad_cast unless the component sits on a Widget. The child references are
// looked up once and must live as long as the row.
AchievementButton::AchievementButton()
    : row(dynamic_cast<Widget&>(node)),
      iconImage(row.Find<Label>("iconImage")),
      titleText(row.Find<Label>("titleText")),
      descrText(row.Find<Label>("descrText")),
      progressText(row.Find<Label>("progressText")),
      rewardText(row.Find<Label>("getRewardButton/label")),
      progressBarImage(row.Find<Slider>("progressBarImage")),
      getRewardButton(row.Find<Button>("getRewardButton")),
      getRewardTransform(row.Find<Widget>("getRewardTransform")),
      getRewardDisTransform(row.Find<Widget>("getRewardDisTransform")),
      rewardPanelTransform(row.Find<Widget>("rewardPanelTransform")),
      receivedPanelTransform(row.Find<Widget>("receivedPanelTransform")) {}

void AchievementButton::Init(AchievementNames achievement, const std::string& icon,
                             const std::string& titleKey, const std::string& descrKey, int need, int current,
                             bool earned, bool collected, int crystals,
                             std::function<void(AchievementNames)> onCollected) {
  // Clearing first lets Init run again without one click calling GetReward twice.
  getRewardButton.onClick.DisconnectAll();
  getRewardButton.onClick.Connect(*this, [this] { GetReward(); });
  id = achievement;
  iconImage.SetText(icon);
  keyTitle = titleKey;
  keyDesr = descrKey;
  // At least 1, because UpdateInformation divides by it.
  needValue = std::max(need, 1);
  reward = crystals;
  getRewardAction = std::move(onCollected);
  // Needs id and both keys set above, since it looks the texts up by them.
  UpdateLocalization();
  rewardText.SetText(fmt::format("+{}", reward));
  row.Find<Label>("rewardLocked").SetText(fmt::format("+{}", reward));
  UpdateInformation(current, earned, collected);
}

void AchievementButton::UpdateInformation(int current, bool earned, bool collected) {
  currentValue = current;
  isEarned = earned;
  isGetReward = collected;
  // With needValue 100, a current value of 150 reads 100/100 with a full bar, and 25 fills a
  // quarter of it.
  progressText.SetText(fmt::format("{}/{}", std::min(currentValue, needValue), needValue));
  progressBarImage.SetValue(
      std::clamp(static_cast<float>(currentValue) / static_cast<float>(needValue), 0.f, 1.f));
  if (auto* panel = dynamic_cast<Panel*>(&row))
    panel->SetStyle(isEarned && !isGetReward ? "rewardRow" : "card");
  getRewardTransform.SetActive(isEarned);
  getRewardDisTransform.SetActive(!isEarned);
  getRewardButton.SetActive(!isGetReward);
  receivedPanelTransform.SetActive(isGetReward);
  rewardPanelTransform.SetActive(!isGetReward);
}

void AchievementButton::GetReward() {
  DataManager& store = DataManager::Instance();
  // The popup may have paid it already; an unearned row has nothing to pay.
  if (!isEarned || isGetReward || store.IsGetAchievement(id)) {
    UpdateInformation(currentValue, isEarned, store.IsGetAchievement(id));
    return;
  }
  // Recorded before the money is added and the callback runs, so a repeated call finds the reward
  // taken and pays nothing.
  store.AddGetAchievement(id, true);
  store.AddHardMoney(reward);
  UpdateInformation(currentValue, isEarned, true);
  if (getRewardAction) getRewardAction(id);
  if (!buttonClickAudioClip.empty()) Sounds().Play(buttonClickAudioClip);
}

void AchievementButton::UpdateLocalization() {
  const AchievementInfo* info = AchievementsController::IsAwake()
                                    ? AchievementsController::Instance().Config().TryGetValue(NameOf(id))
                                    : nullptr;
  // An achievement found in the config gets its description built from that entry; otherwise the
  // key given to Init is translated.
  descrText.SetText(info ? DescriptionOf(*info) : Localised(keyDesr));
  titleText.SetText(Localised(keyTitle));
}

}  // namespace verdantOrb
