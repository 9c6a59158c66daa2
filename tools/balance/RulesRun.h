// A planet run of the real rules with no screens, on a virtual device: the store, the ecology model, the
// modificators, the player and game events, the rewards and the day clock of one mode, wired as the game
// scene wires them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "playtest/VirtualHost.h"
#include "simulation/ecology/ModeInfo.h"

namespace verdantOrb {

class ClickerController;
class EventController;
class ModificatorsController;
class RewardController;
class VerdantController;
class DataManager;

class RulesRun {
 public:
  /// A fresh profile in a new temporary folder, and a new run of the mode.
  RulesRun(ModeGame mode, uint64_t seed);
  ~RulesRun();

  /// One frame of `seconds` of virtual time.
  void RunFrame(double seconds);

  DataManager& Store() const;
  VerdantController& Model() const { return *model; }
  ModificatorsController& Modificators() const { return *modificators; }
  EventController& Events() const { return *events; }
  ClickerController& Clicker() const { return *clicker; }
  const ModeInfo& Mode() const { return mode; }
  /// True for a win, false for a loss; none while the run goes on.
  std::optional<bool> Outcome() const { return outcome; }

 private:
  std::filesystem::path folder;
  std::unique_ptr<playtest::VirtualHost> host;
  std::unique_ptr<engine::Engine> engine;
  ModeInfo mode;
  VerdantController* model = nullptr;
  ModificatorsController* modificators = nullptr;
  EventController* events = nullptr;
  RewardController* rewards = nullptr;
  ClickerController* clicker = nullptr;
  std::optional<bool> outcome;
};

}  // namespace verdantOrb
