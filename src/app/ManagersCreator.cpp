#include "app/ManagersCreator.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "core/localization/QLocalizationManager.h"
#include "engine/host/Host.h"
#include "platform/rateus/DeviceReview.h"
#include "services/rateus/TakeScreenshot.h"

namespace verdantOrb {

void ManagersCreator::OnCreate() {
  if (GameManager::IsAwake()) return;
  DataManager::Instance().Init(config.profileName, config.clearProfile, DefaultProfile::Load(),
                               QTools::QLocalizationManager::Instance().Language());
  GameManager::Instance().Init(config.isDebug, config.curStateGame, config.namePlanet, config.modeGame,
                               config.musicAudioClip, config.musicValue);
  Node& services = Scenes().Root().AddChild("ProcessServices");
  services.KeepAcrossScenes();
  services.AddChild("InAppReview").Add<DeviceReview>();
  services.AddChild("TakeScreenshot").Add<TakeScreenshot>();
  Device().keepsScreenAwake = true;
  Device().targetFrameRate = 60;
  if (!Device().isDebugBuild) Log::SetEnabled(false);
}

}  // namespace verdantOrb
