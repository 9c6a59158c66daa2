// A running engine with the profile store and a small mode of the tests' own: start 1,000, win 2,000,
// lose 0, growth base 10, decline base 4, and whatever modificators a test adds.
#pragma once

#include <memory>

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "simulation/ecology/ModeInfo.h"
#include "support/EngineTest.h"

namespace verdantOrb::testing_rules {

class RulesFixture : public testing_support::EngineTest {
 protected:
  RulesFixture() {
    store.Init("MainProfile", false, DefaultProfile(), "EN");
    RunFrames(1);
    mode.WinParameter = 2000;
    mode.LoseParameter = 0;
    mode.StartParameters = {1000, 10, 4, InfoLayer(0.5f, 0.5f, 0.5f, 0.5f)};
    mode.startMoney = 0;
  }

  /// Starts the run of `mode`.
  void StartRun() { store.SaveStartParameters(NamePlanet::Earth, mode.ToRunStart()); }

  /// A base modificator whose level-1 values are `growth` and `decline`, with no steps.
  static std::shared_ptr<DefaultModConfig> BaseMod(ModificatorType type, float growth, float decline) {
    auto config = std::make_shared<DefaultModConfig>();
    config->ModType = type;
    config->LevelMod = 1;
    config->MaxLevelMod = 3;
    config->baseGrowthValue = growth;
    config->baseDeclineValue = decline;
    return config;
  }

  DataManager& store = DataManager::Instance();
  GameManager& game = GameManager::Instance();
  ModeInfo mode;
};

}  // namespace verdantOrb::testing_rules
