/*
 * Runs the menu scene: it sets up the permanent bonuses, may ask for their tip and swaps the
 * planet preview. Bonuses must be handed over before the start, or their setup is skipped.
 */
#include "game/MainMenuGame.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "engine/files/Config.h"

namespace verdantOrb {

MainMenuGame::MainMenuGame(Handle<Planet3D> loadingPlanet, Node* spawnPlanet,
                           std::shared_ptr<const PlanetsConfig> planetsConfig)
    : loadingPlanet(loadingPlanet),
      spawnPlanet(spawnPlanet),
      planetsConfig(planetsConfig ? std::move(planetsConfig) : PlanetsConfig::Shared()) {
  BecomeInstance();
}

void MainMenuGame::StartGame() {
  if (bonuses) bonuses->Init(LoadConfig<BonusStaticsConfig>(kBonusesConfigFile));
  DataManager& store = DataManager::Instance();
  // All three conditions must hold. With the default threshold of 10, 9 crystals raise no signal
  // and 10 do.
  if (GameManager::Instance().isNeedTutor && !store.IsCompletedTutor(StepTutorEnum::Step10) &&
      store.HardMoney() >= needHardMoneyForTip) {
    onBonusTipWanted();
  }
  Log::Info("The menu has started");
}

void MainMenuGame::CreatePlanet(const PlanetLook* planetTemplate) {
  for (Planet3D* preview : {loadingPlanet.Get(), currentPlanet.Get()}) {
    if (preview) preview->node.Destroy();
  }
  // Cleared first, so a null look or spawn node leaves CurrentPlanet() null.
  currentPlanet = {};
  if (planetTemplate && spawnPlanet) currentPlanet = Planet3D::Spawn(*spawnPlanet, *planetTemplate);
}

const PlanetInformation& MainMenuGame::GetInfoPlanet(NamePlanet namePlanet) const {
  return planetsConfig->Find(namePlanet);
}

}  // namespace verdantOrb
