/*
 * Creates the local platform and hands its ownership to the service manager, then points the game
 * manager at the interface that manager provides for it.
 */
#include "platform/gameservice/OnDeviceGameService.h"

#include "core/game/GameManager.h"
#include "platform/gameservice/LocalPlayService.h"
#include "services/gameservice/GameServiceManager.h"

namespace verdantOrb {

void InstallOnDeviceGameService() {
  GameServices::GameServiceManager& manager = GameServices::GameServiceManager::Instance();
  manager.UsePlatform(std::make_unique<LocalPlayService>());
  GameManager::Instance().gameService = &manager.ForGameManager();
}

}  // namespace verdantOrb
