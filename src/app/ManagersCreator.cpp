/*
 * Brings up the process-wide managers and device services when the component is created. The first
 * run does all the work; a later copy finds GameManager awake and leaves everything as it is.
 * Saved data comes before the game manager, and the on-device game service and analytics follow
 * both.
 */
#include "app/ManagersCreator.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "core/localization/QLocalizationManager.h"
#include "engine/files/Config.h"
#include "engine/host/Host.h"
#include "platform/analytics/OnDeviceAnalytics.h"
#include "platform/gameservice/OnDeviceGameService.h"
#include "platform/notifications/OnDeviceNotifications.h"
#include "platform/rateus/DeviceReview.h"
#include "services/achievements/AchievementsController.h"
#include "services/analytics/AnalyticsClient.h"
#include "services/notifications/NotificationsController.h"
#include "services/rateus/TakeScreenshot.h"

namespace verdantOrb {

void ManagersCreator::OnCreate() {
  // GameManager stands for the whole set, so a return to the menu scene neither loads the profile
  // again nor adds a second ProcessServices node.
  if (GameManager::IsAwake()) return;
  DataManager::Instance().Init(config.profileName, config.clearProfile, DefaultProfile::Load(),
                               QTools::QLocalizationManager::Instance().Language());
  GameManager::Instance().Init(config.isDebug, config.curStateGame, config.namePlanet, config.modeGame,
                               config.musicAudioClip, config.musicValue);
  AchievementsController::Instance().Init(LoadConfig<AchievementConfig>("config/achievements.json"));
  InstallOnDeviceGameService();
  Node& services = Scenes().Root().AddChild("ProcessServices");
  services.KeepAcrossScenes();
  services.AddChild("InAppReview").Add<DeviceReview>();
  services.AddChild("TakeScreenshot").Add<TakeScreenshot>();
  Device().keepsScreenAwake = true;
  InstallOnDeviceAnalytics();
  AnalyticsClient::Instance().ListenToGame();
  // Listening to the game is set up regardless; the setting decides only whether the client is
  // started.
  if (config.isNeedAnalytics) AnalyticsClient::Instance().Start(config.apiKeyAnalytics);
  Device().targetFrameRate = 60;
  InstallOnDeviceNotifications();
  NotificationsController::Instance().PlanReminder(config.pushText);
  // Logging goes off last, so this switch does not silence the steps above.
  if (!Device().isDebugBuild) Log::SetEnabled(false);
}

}  // namespace verdantOrb
