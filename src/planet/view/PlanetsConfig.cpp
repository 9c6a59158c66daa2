/*
 * Checks the planet table and answers lookups in it with fallbacks: an unknown planet gives the
 * Earth row, an unlisted mode gives Default, an unknown scene gives the "game" placement. The
 * fallbacks are read without a check of their own, so they lean on Validate, which requires the
 * Earth row and the "game" placement.
 */
#include "planet/view/PlanetsConfig.h"

#include <algorithm>

namespace verdantOrb {

void PlanetLook::Validate(const engine::ConfigRules& rules) const {
  rules.Require(haloScale > 1, "haloScale must be above 1, or the halo hides inside the planet");
  rules.Require(cloudDrift >= 0 && cloudDrift < 0.1f, "cloudDrift must be from 0 to 0.1");
}

void PlanetPlacement::Validate(const engine::ConfigRules& rules) const {
  rules.Require(radius > 0, "radius must be positive");
}

void PlanetsConfig::Validate(const engine::ConfigRules& rules) const {
  const auto earth = std::ranges::find(Planets, NamePlanet::Earth, &PlanetInformation::namePlanet);
  rules.Require(earth != Planets.end(), "Planets must have an Earth row");
  rules.Require(std::ranges::find(earth->ModeInfoConfigs, ModeGame::Default) != earth->ModeInfoConfigs.end(),
                "the Earth row must have the Default mode");
  for (const char* scene : {"menu", "game", "loading"}) {
    rules.Require(placements.contains(scene), fmt::format("placements must have \"{}\"", scene));
  }
}

const PlanetInformation& PlanetsConfig::Find(NamePlanet name) const {
  const auto row = std::ranges::find(Planets, name, &PlanetInformation::namePlanet);
  if (row != Planets.end()) return *row;
  return *std::ranges::find(Planets, NamePlanet::Earth, &PlanetInformation::namePlanet);
}

ModeGame PlanetsConfig::ModeOf(NamePlanet name, ModeGame mode) const {
  const auto& modes = Find(name).ModeInfoConfigs;
  // Default is returned without a look at whether this planet lists it, so a row with other modes
  // alone still answers Default.
  return std::ranges::find(modes, mode) != modes.end() ? mode : ModeGame::Default;
}

const PlanetPlacement& PlanetsConfig::PlacementOf(const std::string& scene) const {
  const auto found = placements.find(scene);
  return found != placements.end() ? found->second : placements.at("game");
}

std::shared_ptr<const PlanetsConfig> PlanetsConfig::Shared() {
  // A static local is initialised once, even when threads race for the first call, and callers
  // then share one const object.
  static const auto config =
      std::make_shared<const PlanetsConfig>(LoadConfig<PlanetsConfig>("config/planets.json"));
  return config;
}

}  // namespace verdantOrb
