// The root of the menu scene, started once the scene is up.
#pragma once

#include "core/game/IGame.h"
#include "core/helpers/Singleton.h"
#include "planet/view/Planet3D.h"

namespace verdantOrb {

class MainMenuGame : public Singleton<MainMenuGame>, public IGame {
 public:
  /// The menu's planet preview is made under `spawnPlanet`, in place of the loading view's.
  MainMenuGame(Handle<Planet3D> loadingPlanet = {}, Node* spawnPlanet = nullptr,
               std::shared_ptr<const PlanetsConfig> planetsConfig = {});

  /// The permanent bonuses and the tutorial of the menu join here as they are built.
  void StartGame() override;

  /// Destroys the loading view's preview and the menu's own, then, given a planet's look, makes a new
  /// preview.
  void CreatePlanet(const PlanetLook* planetTemplate);
  /// The first row of that planet.
  const PlanetInformation& GetInfoPlanet(NamePlanet namePlanet) const;
  const std::shared_ptr<const PlanetsConfig>& PlanetsConfigs() const { return planetsConfig; }
  Planet3D* CurrentPlanet() const { return currentPlanet.Get(); }

 private:
  Handle<Planet3D> loadingPlanet;
  Node* spawnPlanet;
  std::shared_ptr<const PlanetsConfig> planetsConfig;
  Handle<Planet3D> currentPlanet;
};

}  // namespace verdantOrb
