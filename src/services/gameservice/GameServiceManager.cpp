/*
 * Fronts the online game service. Auth creates the active service from the platform; reports,
 * activations and list requests go through it only while it is authenticated, each as a routine on
 * this component. The achievements window is opened on the platform itself, and Link offers
 * authentication and the controller hand-over to the game.
 */
#include "services/gameservice/GameServiceManager.h"

#include "core/game/GameManager.h"
#include "services/achievements/AchievementsController.h"
#include "services/gameservice/GooglePlayService.h"

namespace GameServices {
namespace {

using namespace verdantOrb;  // NOLINT(google-build-using-namespace)

/// Keeps the service alive for as long as its routine runs.
engine::Routine Holding(std::shared_ptr<IGameService> service, engine::Routine routine) {
  // A new Auth can replace activeService while this runs; the shared pointer held here keeps the
  // routine's own service alive until it ends.
  co_await std::move(routine);
  service.reset();
}

}  // namespace

GameServiceManager::GameServiceManager() { BecomeInstance(); }

void GameServiceManager::OnStart() {
  node.KeepAcrossScenes();
  Log::Info("GameServiceManager started!");
}

void GameServiceManager::OnDestroy() {
  // Clears the game's pointer only if it still points to this manager's link, so another link
  // stays in place.
  if (GameManager::IsAwake() && GameManager::Instance().gameService == &link)
    GameManager::Instance().gameService = nullptr;
}

bool GameServiceManager::IsAutheticated() const { return activeService && activeService->IsAuthenticated(); }

void GameServiceManager::Auth(std::function<void(bool)> onComplete, bool silent) {
  if (!platform) {
    if (onComplete) onComplete(false);
    return;
  }
  // Stored before its Auth runs, so a callback that comes back at once already finds the new
  // service active.
  activeService = std::make_shared<GooglePlayService>(*platform, *this);
  activeService->Auth(std::move(onComplete), silent);
}

void GameServiceManager::ReportProgress(const std::string& achievementId, float percentProgress) {
  if (!IsAutheticated()) return;
  StartRoutine(
      Holding(activeService, activeService->ReportAchievementProgress(achievementId, percentProgress)));
}

void GameServiceManager::ActivateAchievement(const std::string& achievementId) {
  if (!IsAutheticated()) return;
  StartRoutine(Holding(activeService, activeService->ActivateAchievement(achievementId)));
}

void GameServiceManager::GetListAchievements(std::function<void(PlatformAchievements)> result) {
  Log::Error("{} {}", activeService ? activeService->Name() : "null", IsAutheticated() ? "True" : "False");
  if (IsAutheticated()) {
    StartRoutine(Holding(activeService, activeService->GetListAchievements(std::move(result))));
  } else if (result) {
    // The caller gets an answer here too, at once and without a routine.
    result(std::nullopt);
  }
}

void GameServiceManager::OpenView() const {
  Log::Info("ShowAchievementsUI start!");
  if (platform) platform->ShowAchievementsUI();
}

void GameServiceManager::ShowAchievements() {
  GameServiceManager& manager = Instance();
  // Asks the platform rather than activeService, so a signed-in player needs no earlier Auth
  // through this manager.
  if (manager.platform && manager.platform->IsSignedIn()) return manager.OpenView();
  Log::Info("User didn't authenticate! Try auth..");
  // With no platform, Auth answers false at once and this ends in the Cancel line.
  manager.Auth(
      [&manager](bool isSignedIn) {
        if (!isSignedIn) return Log::Info("User didn't authenticate! Cancel.");
        manager.OpenView();
      },
      false);
}

void GameServiceManager::Link::Auth(std::function<void(bool)> onComplete, bool silent) {
  manager.Auth(std::move(onComplete), silent);
}

void GameServiceManager::Link::TakeAchievements() {
  manager.SetAchievementsController(&AchievementsController::Instance());
}

}  // namespace GameServices
