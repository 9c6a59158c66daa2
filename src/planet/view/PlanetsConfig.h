// The planets a run can be played on, read from config/planets.json: each one's look, its modes, and where
// each scene shows it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game/GameState.h"
#include "engine/files/Config.h"

namespace verdantOrb {

/// What a planet object is made from: its maps, its colours and how it moves.
struct PlanetLook {
  std::string dayMap = "maps/earth.jpg";
  std::string nightMap = "maps/night.jpg";
  std::string noiseMap = "maps/noise.png";
  /// Degrees per second about the planet's axis.
  float speedRotate = 1;
  /// The longitude, in degrees east, that faces the camera at first.
  float startLongitude = 15;
  /// Of the body while pressed, in planet radii.
  engine::Vec3 clickPos{0, 0, -0.03f};
  /// Cloud colour of a clean sky (clouds 1) and of a dirty one (clouds 0).
  engine::Color defaultColor{0.96f, 0.97f, 1, 1};
  engine::Color badColor{0.62f, 0.50f, 0.40f, 1};
  /// Share of the map the clouds drift per second.
  float cloudDrift = 0.0025f;
  /// The halo's size in planet radii, and its brightness.
  float haloScale = 1.3f;
  float haloStrength = 0.9f;

  RECORD_FIELDS(dayMap, nightMap, noiseMap, speedRotate, startLongitude, clickPos, defaultColor, badColor,
                cloudDrift, haloScale, haloStrength)
  void Validate(const engine::ConfigRules& rules) const;
};

struct PlanetInformation {
  verdantOrb::NamePlanet namePlanet = verdantOrb::NamePlanet::Earth;
  std::string keyNamePlanet;
  std::string keyDescriptionPlanet;
  PlanetLook mainPlanet;
  /// The modes played on this planet, each read from its own file; the first is the fallback.
  std::vector<verdantOrb::ModeGame> ModeInfoConfigs;

  RECORD_FIELDS(namePlanet, keyNamePlanet, keyDescriptionPlanet, mainPlanet, ModeInfoConfigs)
};

/// Where a scene draws the planet: its centre and radius in canvas units on a canvas 960 high. A taller
/// canvas moves the centre down by `growShare` of the extra height.
struct PlanetPlacement {
  engine::Vec2 centre{270, 440};
  float radius = 150;
  float growShare = 0.5f;
  /// Canvas units under the top of the safe area kept clear of the 3D view, for the readouts above it.
  float clearTop = 0;

  RECORD_FIELDS(centre, radius, growShare, clearTop)
  void Validate(const engine::ConfigRules& rules) const;
};

struct PlanetsConfig {
  std::vector<PlanetInformation> Planets;
  /// By scene: "menu", "game", and "loading" for every loading view.
  std::map<std::string, PlanetPlacement> placements;

  RECORD_FIELDS(Planets, placements)
  void Validate(const engine::ConfigRules& rules) const;

  /// The first row of that planet; the Earth row when there is none or for None.
  const PlanetInformation& Find(verdantOrb::NamePlanet name) const;
  /// The mode a run of that planet plays: the asked one when the planet's row has it, else the Earth
  /// row's Default.
  verdantOrb::ModeGame ModeOf(verdantOrb::NamePlanet name, verdantOrb::ModeGame mode) const;
  const PlanetPlacement& PlacementOf(const std::string& scene) const;

  /// Read and checked once per process.
  static std::shared_ptr<const PlanetsConfig> Shared();
};

}  // namespace verdantOrb
