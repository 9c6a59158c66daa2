// The bootstrap of the menu scene: brings up the managers that live as long as the process, once.
#pragma once

#include "core/Common.h"
#include "core/data/GameEnums.h"
#include "core/game/GameState.h"

namespace verdantOrb {

/// The bootstrap's settings, from "config/bootstrap.json".
struct BootstrapConfig {
  bool isDebug = true;
  StateGameEnum curStateGame = StateGameEnum::Menu;
  NamePlanet namePlanet = NamePlanet::Earth;
  ModeGame modeGame = ModeGame::Default;
  std::string musicAudioClip;
  float musicValue = 1;
  bool isNeedAnalytics = false;
  std::string apiKeyAnalytics;
  std::string profileName = "MainProfile";
  bool clearProfile = false;
  std::string pushText = "Push_12";

  RECORD_FIELDS(isDebug, curStateGame, namePlanet, modeGame, musicAudioClip, musicValue, isNeedAnalytics,
                apiKeyAnalytics, profileName, clearProfile, pushText)
};

class ManagersCreator : public Component {
 public:
  explicit ManagersCreator(BootstrapConfig config) : config(std::move(config)) {}

  const std::string& ProfileName() const { return config.profileName; }

 protected:
  void OnCreate() override;

 private:
  BootstrapConfig config;
};

}  // namespace verdantOrb
