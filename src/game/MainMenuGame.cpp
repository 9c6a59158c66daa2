#include "game/MainMenuGame.h"

namespace verdantOrb {

MainMenuGame::MainMenuGame(Handle<Planet3D> loadingPlanet, Node* spawnPlanet,
                           std::shared_ptr<const PlanetsConfig> planetsConfig)
    : loadingPlanet(loadingPlanet),
      spawnPlanet(spawnPlanet),
      planetsConfig(planetsConfig ? std::move(planetsConfig) : PlanetsConfig::Shared()) {
  BecomeInstance();
}

void MainMenuGame::StartGame() { Log::Info("The menu has started"); }

void MainMenuGame::CreatePlanet(const PlanetLook* planetTemplate) {
  for (Planet3D* preview : {loadingPlanet.Get(), currentPlanet.Get()}) {
    if (preview) preview->node.Destroy();
  }
  currentPlanet = {};
  if (planetTemplate && spawnPlanet) currentPlanet = Planet3D::Spawn(*spawnPlanet, *planetTemplate);
}

const PlanetInformation& MainMenuGame::GetInfoPlanet(NamePlanet namePlanet) const {
  return planetsConfig->Find(namePlanet);
}

}  // namespace verdantOrb
