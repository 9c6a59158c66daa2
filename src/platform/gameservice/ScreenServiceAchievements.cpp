/*
 * Shows the achievements table as rows built from a layout, with a summary of how many are earned.
 * FillRows throws the old rows away and builds new ones at each showing, and on a language change
 * while the view is visible. The pause is held from OnShow until OnHide.
 */
#include "platform/gameservice/ScreenServiceAchievements.h"

#include "core/data/DataManager.h"
#include "core/localization/QLocalizationManager.h"
#include "engine/ui/LayoutFile.h"
#include "engine/ui/Slider.h"
#include "services/achievements/AchievementsController.h"

namespace verdantOrb {

ScreenServiceAchievements::ScreenServiceAchievements()
    : content(Part("content")),
      summaryText(Part<Label>("summaryText")),
      closeButton(Part<Button>("closeButton")) {
  closeButton.onClick.Connect(*this, [this] { Close(); });
}

void ScreenServiceAchievements::OnStart() { DataManager::Instance().AddLanguageListener(*this); }

void ScreenServiceAchievements::OnDestroy() {
  // The manager may already be gone when this screen is destroyed.
  if (DataManager::IsAwake()) DataManager::Instance().RemoveLanguageListener(*this);
}

void ScreenServiceAchievements::OnShow() {
  pause.Hold();
  Sounds().Play(openScreenAudioClip);
  FillRows();
}

void ScreenServiceAchievements::Close() {
  PlayClick();
  Hide();
}

void ScreenServiceAchievements::OnLanguageChange(TypeLanguageEnum) {
  // A hidden view can skip this, since the next OnShow fills the rows anyway.
  if (IsShowed()) FillRows();
}

void ScreenServiceAchievements::FillRows() {
  content.DestroyChildren();
  if (!AchievementsController::IsAwake()) return;
  const std::vector<AchievementData> table = AchievementsController::Instance().GetAchievementsTable();
  int earned = 0;
  for (const AchievementData& row : table) {
    Widget& item = LoadLayout("components/ServiceAchievementRow", content);
    item.name = NameOf(row.Info.Id);
    item.Find<Label>("icon").SetText(row.Info.iconSprite);
    item.Find<Label>("titleText").SetKey(row.Info.TitleKey);
    item.Find<Label>("descriptionText").SetText(DescriptionOf(row.Info));
    // The count stops at the limit: 130 of 100 reads 100/100.
    item.Find<Label>("progressText")
        .SetText(fmt::format("{}/{}", std::min(row.Value, row.Info.Limit), row.Info.Limit));
    item.Find<Slider>("progressSlider").SetValue(row.Percent);
    item.Find("earnedMark").SetActive(row.Earned);
    earned += row.Earned ? 1 : 0;
  }
  summaryText.SetText(
      Format(QTools::QLocalizationManager::Instance().GetLocalText(keySummary), earned, table.size()));
}

}  // namespace verdantOrb
