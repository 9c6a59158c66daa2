/*
 * Builds the achievement rows and keeps them sorted, with achievementButtonList and the children
 * of content changed together by MoveRow. Init creates the rows, UpdateInfo refreshes them from
 * the controller's table, and a row that pays its reward calls back into SortAchievement. Display
 * and NoDisplay fade the sheet and switch its input without hiding the screen itself.
 */
#include "screens/achievements/ScreenAchievement.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessage.h"
#include "engine/ui/LayoutFile.h"
#include "screens/storage/EconomyText.h"
#include "services/achievements/AchievementsController.h"

namespace verdantOrb {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

ScreenAchievement::ScreenAchievement()
    : sheet(Part("sheet")), content(Part("content")), infoButton(Part<Button>("infoButton")) {
  infoButton.onClick.DisconnectAll();
  infoButton.onClick.Connect(*this, [this] { ShowInfo(); });
}

void ScreenAchievement::OnStart() { DataManager::Instance().AddLanguageListener(*this); }

void ScreenAchievement::OnDestroy() {
  if (DataManager::IsAwake()) DataManager::Instance().RemoveLanguageListener(*this);
}

void ScreenAchievement::Init() {
  // A filled list means the rows exist, so repeated calls add no duplicates. If the controller is
  // not awake the list stays empty, and a later call can still build it.
  if (!achievementButtonList.empty() || !AchievementsController::IsAwake()) return;
  const DataManager& store = DataManager::Instance();
  for (const AchievementData& data : AchievementsController::Instance().GetAchievementsTable()) {
    Widget& row = LoadLayout("components/AchievementRow", content);
    row.name = NameOf(data.Info.Id);
    auto& button = row.Add<AchievementButton>();
    button.Init(data.Info.Id, data.Info.iconSprite, data.Info.TitleKey, data.Info.DescriptionKey,
                data.Info.Limit, data.Value, data.Earned, store.IsGetAchievement(data.Info.Id),
                data.Info.Reward, [this](AchievementNames id) { SortAchievement(id); });
    // The list only points at the components; the row nodes under content own them.
    achievementButtonList.push_back(&button);
  }
}

void ScreenAchievement::UpdateInfo() {
  if (!AchievementsController::IsAwake()) return;
  const std::vector<AchievementData> table = AchievementsController::Instance().GetAchievementsTable();
  const DataManager& store = DataManager::Instance();
  // Walks a copy, because MoveRow erases from and inserts into the real list and would invalidate
  // the iteration.
  for (AchievementButton* button : std::vector<AchievementButton*>(achievementButtonList)) {
    const auto data =
        std::ranges::find(table, button->Id(), [](const AchievementData& row) { return row.Info.Id; });
    // A row without an entry in the table keeps its last values and place.
    if (data == table.end()) continue;
    const bool collected = store.IsGetAchievement(button->Id());
    button->UpdateInformation(data->Value, data->Earned, collected);
    // Rows in progress are not moved themselves. From A collected, B in progress, C earned: A goes
    // to the end (B, C, A), B stays, and C goes to the front, giving C, B, A.
    if (collected) {
      MoveRow(*button, true);
    } else if (data->Earned) {
      MoveRow(*button, false);
    }
  }
}

void ScreenAchievement::SortAchievement(AchievementNames id) {
  const auto row = std::ranges::find(achievementButtonList, id, &AchievementButton::Id);
  if (row != achievementButtonList.end()) MoveRow(**row, true);
}

void ScreenAchievement::MoveRow(AchievementButton& row, bool toEnd) {
  // Removed first so that the row is never listed twice.
  std::erase(achievementButtonList, &row);
  if (toEnd) {
    achievementButtonList.push_back(&row);
  } else {
    achievementButtonList.insert(achievementButtonList.begin(), &row);
  }
  // The row is still a child of content while it moves, so the last valid index is the child count
  // minus one.
  row.node.SetSiblingIndex(toEnd ? content.Children().size() - 1 : 0);
}

void ScreenAchievement::Display() {
  isDisplayed = true;
  sheet.alpha = 0;
  sheet.interactable = true;
  sheet.acceptsTouches = true;
  Reanimate(sheet).To(sheet.alpha, 1.f, kFadeSeconds).Then([this] {
    sheet.alpha = 1;
    EndEffect();
  });
}

void ScreenAchievement::NoDisplay(bool isForce) {
  isDisplayed = false;
  // Input is cut before the fade starts, so a tab on its way out takes no more taps.
  sheet.interactable = false;
  sheet.acceptsTouches = false;
  if (isForce) {
    // A fade still running would go on changing alpha after it is set to 0.
    Tweens().Stop(sheet);
    sheet.alpha = 0;
    return;
  }
  Reanimate(sheet).To(sheet.alpha, 0.f, kFadeSeconds).Then([this] { sheet.alpha = 0; });
}

void ScreenAchievement::OnShow() {
  if (!openScreenAudioClip.empty()) Sounds().Play(openScreenAudioClip);
}

void ScreenAchievement::Close() {
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

void ScreenAchievement::ShowInfo() {
  PlayClick();
  ScreenMessage::ShowInfo(Localised(keyInfoTitle), Localised(keyInfoDescr), Localised(keyClose));
}

void ScreenAchievement::OnLanguageChange(TypeLanguageEnum) {
  // Only the title and description depend on the language; the progress and reward texts are plain
  // numbers.
  for (AchievementButton* button : achievementButtonList) button->UpdateLocalization();
}

}  // namespace verdantOrb
