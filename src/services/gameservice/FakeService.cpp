/*
 * Answers game-service calls without a platform: authentication succeeds at once, and the routines
 * log or answer and then wait one frame.
 */
#include "services/gameservice/FakeService.h"

#include "core/Common.h"
#include "services/gameservice/GameServiceManager.h"

namespace GameServices {

using verdantOrb::Log::Info;

void FakeService::Auth(std::function<void(bool)> onComplete, bool) {
  Info("Fake auth service!");
  if (onComplete) onComplete(true);
}

// The id is taken by value so the routine owns it across its wait. Without a controller, or with
// an unknown id, no line is logged.
engine::Routine FakeService::ReportAchievementProgress(std::string achievementId, float percent) {
  const IAchievementsController* controller = manager.AchievementsController();
  if (const IAchievement* found = controller ? controller->TryGetAchievement(achievementId) : nullptr) {
    Info("Report achievement progress to fake google service with id={}; progress={}", found->GooglePlayId(),
         percent);
  }
  co_await engine::NextFrame();
}

engine::Routine FakeService::ActivateAchievement(std::string achievementId) {
  Info("Fake activate achievement with id={}", achievementId);
  co_await engine::NextFrame();
}

engine::Routine FakeService::GetListAchievements(std::function<void(PlatformAchievements)> result) {
  // None stands for no answer, which differs from an empty list.
  if (result) result(std::nullopt);
  co_await engine::NextFrame();
}

}  // namespace GameServices
