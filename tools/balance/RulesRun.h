// A planet run of the real rules with no screens, on a virtual device: the store, the ecology model, the
// modificators, the player and game events, the rewards, the permanent bonuses, the gun, the defences, the
// items with their crafting, the boxes, the wheel, the daily bonus, the achievements and the day clock of one
// mode, wired as the game scene wires them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "playtest/VirtualHost.h"
#include "simulation/ecology/ModeInfo.h"

namespace verdantOrb {

class AchievementsController;
class BonusStatisticsController;
class BoxController;
class ClickerController;
class DailyRewardManager;
class DataManager;
class DefensePlanetController;
class EventController;
class FortuneWheelController;
class GunController;
class ItemsController;
class ModificatorsController;
class RewardController;
class RulesItemEffects;
class RulesShield;
class VerdantController;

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
  RewardController& Rewards() const { return *rewards; }
  BonusStatisticsController& Bonuses() const { return *bonuses; }
  GunController& Gun() const { return *gun; }
  DefensePlanetController& Defences() const { return *defences; }
  ItemsController& Items() const { return *items; }
  BoxController& Boxes() const { return *boxes; }
  FortuneWheelController& Wheel() const { return *wheel; }
  DailyRewardManager& DailyBonus() const { return *daily; }
  AchievementsController& Achievements() const;
  const ModeInfo& Mode() const { return mode; }
  /// Whether the shield stands in a window of its days, and no item keeps it down.
  bool IsShieldUp() const;
  /// Whether an item keeps the defence rockets away.
  bool IsRocketBlocked() const;
  /// True for a win, false for a loss; none while the run goes on.
  std::optional<bool> Outcome() const { return outcome; }

 private:
  std::filesystem::path folder;
  std::unique_ptr<playtest::VirtualHost> host;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<RulesItemEffects> itemEffects;
  std::unique_ptr<RulesShield> shield;
  ModeInfo mode;
  VerdantController* model = nullptr;
  ModificatorsController* modificators = nullptr;
  EventController* events = nullptr;
  RewardController* rewards = nullptr;
  ClickerController* clicker = nullptr;
  BonusStatisticsController* bonuses = nullptr;
  GunController* gun = nullptr;
  DefensePlanetController* defences = nullptr;
  ItemsController* items = nullptr;
  BoxController* boxes = nullptr;
  FortuneWheelController* wheel = nullptr;
  DailyRewardManager* daily = nullptr;
  std::optional<bool> outcome;
};

}  // namespace verdantOrb
