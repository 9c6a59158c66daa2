// The settings of one game mode, read from config/modes/<mode>.json.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/DayInfoParameters.h"
#include "core/data/RunStartInfo.h"
#include "engine/files/Config.h"
#include "simulation/ecology/EventParameters.h"
#include "simulation/modificators/ModificatorConfigs.h"

namespace verdantOrb {

/// Day 0 of a run.
struct StartDayTemplate {
  float MainParameter = 0;
  float GrowthParameterBase = 0;
  float RecessionParameterBase = 0;
  InfoLayer InfoLayerPlanet;

  RECORD_FIELDS(MainParameter, GrowthParameterBase, RecessionParameterBase, InfoLayerPlanet)
};

struct ModeInfo {
  verdantOrb::ModeGame ModeGame = verdantOrb::ModeGame::Default;
  /// False for a mode the menu does not start yet.
  bool IsPlayable = true;
  int64_t startMoney = 0;
  float WinParameter = 0;
  float LoseParameter = 0;
  StartDayTemplate StartParameters;
  /// Per-layer factors on a day whose decline exceeds its growth.
  InfoLayer KoefLowInfoLayerPlanet{1, 1, 1, 1};
  std::string keyNameMode;
  std::string keyDescriptionMode;
  /// Seconds.
  float timeWaitForNewDay = 1;
  float koefAddMoney = 0.5f;
  int addHardMoney = 1;
  /// The resources of the mode's defence stages, news and win-screen rate table.
  std::string DefensePlanetConfig;
  std::string NewsInfoConfig;
  std::string RateConfig;
  std::vector<ModificatorConfigRef> BaseModificatorConfigs;
  std::vector<ModificatorConfigRef> FinalModificatorConfigs;
  std::optional<ModificatorConfigRef> RestrictionModificatorConfig;
  /// Added by the events once they are read; not part of the mode file.
  std::vector<std::shared_ptr<const EventPlayerConfig>> EventPlayerConfigs;
  std::vector<std::shared_ptr<const EventGameConfig>> EventGameConfigs;

  RECORD_FIELDS(ModeGame, IsPlayable, startMoney, WinParameter, LoseParameter, StartParameters,
                KoefLowInfoLayerPlanet, keyNameMode, keyDescriptionMode, timeWaitForNewDay, koefAddMoney,
                addHardMoney, DefensePlanetConfig, NewsInfoConfig, RateConfig, BaseModificatorConfigs,
                FinalModificatorConfigs, RestrictionModificatorConfig)
  void Validate(const engine::ConfigRules& rules) const;

  /// The day-0 record of a new run.
  DayInfoParameters StartDay() const;
  /// What DataManager::SaveStartParameters takes.
  RunStartInfo ToRunStart() const;
};

/// "config/modes/GodMode.json" for GodMode.
std::string ModeResource(ModeGame mode);
/// Reads and checks the mode's file.
ModeInfo LoadModeInfo(ModeGame mode);

}  // namespace verdantOrb
