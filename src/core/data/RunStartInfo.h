// What a game mode gives the start of a planet run.
#pragma once

#include <cstdint>

#include "core/data/DayInfoParameters.h"
#include "core/data/GameEnums.h"

namespace verdantOrb {

struct RunStartInfo {
  verdantOrb::ModeGame ModeGame = verdantOrb::ModeGame::Default;
  /// The template of day 0; its main value is also the run's start value.
  DayInfoParameters StartParameters;
  int64_t startMoney = 0;
  float WinParameter = 0;
  float LoseParameter = 0;
  /// The stage of the first entry of the mode's defence configuration.
  StateDefenseEnum firstDefenseStage = StateDefenseEnum::None;
};

}  // namespace verdantOrb
