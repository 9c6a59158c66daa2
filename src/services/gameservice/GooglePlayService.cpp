/*
 * Signs the player in and carries achievement reports to the device's platform, turning its
 * callbacks into routines that wait for an answer. Progress reports and activations both go
 * through Send, which translates the game's id, holds back a second request for the same id and
 * logs the result. The list of ids in flight is the state those routines share. Each answer is
 * written to a shared optional, and the waiting routine goes on once that holds a value.
 */
#include "services/gameservice/GooglePlayService.h"

#include <algorithm>
#include <memory>

#include "core/Common.h"
#include "services/gameservice/GameServiceManager.h"

namespace GameServices {

using verdantOrb::Log::Info;

void GooglePlayService::Auth(std::function<void(bool)> onComplete, bool silent) {
  platform.Activate(true);
  Info("Try to auth google play services!");
  // The platform outlives every service made on it; this one may be dropped before the answer.
  ISocialPlatform& device = platform;
  // The callback captures the platform and not this service, so it stays valid when a newer
  // sign-in has replaced the service.
  platform.Authenticate(silent, [&device, onComplete = std::move(onComplete)](bool success) {
    if (success) {
      Info("Google play services is actvated! Username: {}", device.UserName());
    } else {
      Info("Google play services didn't actvate!");
    }
    if (onComplete) onComplete(success);
  });
}

bool GooglePlayService::IsProcessing(const std::string& achievementId) const {
  return std::ranges::find(achievementsProcessing, achievementId) != achievementsProcessing.end();
}

// The strings are taken by value because the routine outlives the call, and its waits point into
// its own copy of the id.
engine::Routine GooglePlayService::Send(std::string achievementId, double progress, std::string logStart,
                                        std::string logMiddle) {
  const IAchievementsController* controller = manager.AchievementsController();
  const IAchievement* achievement = controller ? controller->TryGetAchievement(achievementId) : nullptr;
  if (!achievement) co_return;
  // Copied before the first wait, so the achievement isn't touched afterwards. An unknown id, or
  // no controller, has already ended the routine without a request.
  const std::string serviceId = achievement->GooglePlayId();
  const GooglePlayService* self = this;
  const std::string* id = &achievementId;
  co_await engine::Until([self, id] { return !self->IsProcessing(*id); });
  achievementsProcessing.push_back(achievementId);
  // Shared, so that an answer after this routine has ended writes to a live flag.
  auto answer = std::make_shared<std::optional<bool>>();
  platform.ReportProgress(serviceId, progress, [answer](bool success) { *answer = success; });
  const std::optional<bool>* answered = answer.get();
  co_await engine::Until([answered] { return answered->has_value(); });
  Info("{}{}{}{}", logStart, serviceId, logMiddle, **answer ? "success" : "failed");
  // Lets the next request for this id through, whether this one succeeded or failed.
  std::erase(achievementsProcessing, achievementId);
}

engine::Routine GooglePlayService::ReportAchievementProgress(std::string achievementId, float percent) {
  // The platform counts from 0 to 100, so 0.25 is sent as 25.
  const double progress = static_cast<double>(percent) * 100;
  return Send(std::move(achievementId), progress, "Report achievement progress to google service with id=",
              fmt::format(" to progress={} is ", progress));
}

engine::Routine GooglePlayService::ActivateAchievement(std::string achievementId) {
  return Send(std::move(achievementId), 0, "Activate achievement in google service with id=", " is ");
}

engine::Routine GooglePlayService::GetListAchievements(std::function<void(PlatformAchievements)> result) {
  auto answer = std::make_shared<std::optional<std::vector<PlatformAchievement>>>();
  platform.LoadAchievements([answer](std::vector<PlatformAchievement> list) { *answer = std::move(list); });
  const std::optional<std::vector<PlatformAchievement>>* answered = answer.get();
  co_await engine::Until([answered] { return answered->has_value(); });
  PlatformAchievements list;
  // An empty answer leaves the result at its default and logs an error, yet the callback still
  // runs, so the caller isn't left waiting.
  if ((*answer)->empty()) {
    verdantOrb::Log::Error("NULL");
  } else {
    list = std::move(**answer);
  }
  if (result) result(std::move(list));
}

}  // namespace GameServices
