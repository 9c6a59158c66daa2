// The root of the menu scene, started once the scene is up.
#pragma once

#include "core/game/IGame.h"
#include "core/helpers/Singleton.h"
#include "planet/view/Planet3D.h"
#include "simulation/bonuses/BonusStatisticsController.h"

namespace verdantOrb {

class MainMenuGame : public Singleton<MainMenuGame>, public IGame {
 public:
  /// The menu's planet preview is made under `spawnPlanet`, in place of the loading view's.
  MainMenuGame(Handle<Planet3D> loadingPlanet = {}, Node* spawnPlanet = nullptr,
               std::shared_ptr<const PlanetsConfig> planetsConfig = {});

  /// Builds the permanent bonuses, then, back from a run with crystals to spend, asks for their tip.
  void StartGame() override;
  /// The menu's own permanent bonuses, built when the menu starts.
  void SetBonuses(BonusStatisticsController& controller) { bonuses = controller; }

  /// Destroys the loading view's preview and the menu's own, then, given a planet's look, makes a new
  /// preview.
  void CreatePlanet(const PlanetLook* planetTemplate);
  /// The first row of that planet.
  const PlanetInformation& GetInfoPlanet(NamePlanet namePlanet) const;
  const std::shared_ptr<const PlanetsConfig>& PlanetsConfigs() const { return planetsConfig; }
  Planet3D* CurrentPlanet() const { return currentPlanet.Get(); }

  /// The bonus screen and its tip are wanted: the player is back from a run with crystals to spend.
  Signal<> onBonusTipWanted;
  /// What a run must have left for the bonus tip.
  int64_t needHardMoneyForTip = 10;

 private:
  Handle<Planet3D> loadingPlanet;
  Node* spawnPlanet;
  std::shared_ptr<const PlanetsConfig> planetsConfig;
  Handle<Planet3D> currentPlanet;
  Handle<BonusStatisticsController> bonuses;
};

}  // namespace verdantOrb
