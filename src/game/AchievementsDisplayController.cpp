#include "game/AchievementsDisplayController.h"

#include <algorithm>

#include "core/screens/GUIController.h"
#include "services/achievements/AchievementsController.h"

namespace verdantOrb {

void AchievementsDisplayController::Init() {
  if (!AchievementsController::IsAwake()) return;
  AchievementsController::Instance().SetAchievementListener(this);
  isListening = true;
}

void AchievementsDisplayController::OnDestroy() {
  if (isListening && AchievementsController::IsAwake()) {
    AchievementsController::Instance().SetAchievementListener(nullptr);
  }
}

void AchievementsDisplayController::AchievementsEarned(const std::vector<AchievementNames>& achEarned) {
  achivEarned = achEarned;
  // One queue, shown by one routine: a second would wake to the queue the first has emptied.
  if (!showing.IsRunning()) showing = StartRoutine(ShowQueue());
}

Routine AchievementsDisplayController::ShowQueue() {
  co_await NextFrame();
  while (!achivEarned.empty()) {
    // It waits its turn: not over another popup, a tip, an ad or the loading view.
    co_await Until(
        [this] { return !popup || (!popup->IsPopupShown() && GUIController::Instance().IsFreeForPopup()); });
    if (popup && AchievementsController::IsAwake() && !achivEarned.empty()) {
      const std::vector<AchievementData> table = AchievementsController::Instance().GetAchievementsTable();
      const auto row = std::ranges::find(table, achivEarned.front(),
                                         [](const AchievementData& data) { return data.Info.Id; });
      // A head that cannot be shown stays where it is.
      if (table.size() >= 2 && row != table.end()) {
        achivEarned.erase(achivEarned.begin());
        popup->ShowAchievement(row->Info);
      }
    }
    co_await NextFrame();
  }
}

}  // namespace verdantOrb
