#include "BalancePlayers.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "RulesRun.h"
#include "core/data/DataManager.h"
#include "simulation/clock/ClickerController.h"
#include "simulation/ecology/VerdantController.h"
#include "simulation/events/EventController.h"
#include "simulation/modificators/ModificatorsController.h"

namespace verdantOrb {

namespace {

/// Frames of 1/20 s keep a day within a few percent of its period, many times faster than 1/60.
constexpr double kFrameSeconds = 0.05;
constexpr double kFirstMinutes = 600;

const char* NameOf(BalancePlayer player) {
  switch (player) {
    case BalancePlayer::Idle: return "idle";
    case BalancePlayer::Casual: return "casual";
    case BalancePlayer::Keen: return "keen";
    case BalancePlayer::God: return "god";
  }
  return "idle";
}

/// The cheapest level that can be bought now, if any; `affordable` tells whether the money covers it.
ModificatorType Cheapest(const ModificatorsController& modificators, bool& affordable) {
  ModificatorType best = ModificatorType::None;
  int64_t bestCost = std::numeric_limits<int64_t>::max();
  for (const auto& config : modificators.Configs()) {
    if (!modificators.CanUpgrade(config->ModType)) continue;
    const int64_t cost = modificators.GetUpgradeCost(config->ModType);
    if (cost < bestCost) {
      best = config->ModType;
      bestCost = cost;
    }
  }
  affordable = best != ModificatorType::None && DataManager::Instance().CheckForSpend(bestCost);
  return best;
}

/// Starts every unlocked player event that is not running and that the money pays for, at its saved level, as
/// a hit of the event laser would; events stay blocked while a block is on.
int StartEvents(RulesRun& run) {
  EventController& events = run.Events();
  auto& store = DataManager::Instance();
  if (events.IsBlockEvent()) return 0;
  int started = 0;
  for (const InfoLevelEvent& entry : events.Catalogue()) {
    const EventPlayerType type = entry.eventPlayerType;
    if (events.CheckLock(type) && store.IsLockEvents(type)) continue;
    const EventLevel* level = events.GetInfoLevelEvent(type);
    if (!level || events.IsActiveEvent(type) || !store.SpendMoney(level->CostStart)) continue;
    run.Model().ActivateEvent(type, store.GetLevel(type));
    ++started;
  }
  return started;
}

/// Upgrades the player event whose next level is cheapest, when the money pays for it.
void UpgradeEvents(EventController& events) {
  const EventLevel* cheapest = nullptr;
  EventPlayerType type = EventPlayerType::None;
  for (const InfoLevelEvent& entry : events.Catalogue()) {
    const EventLevel* level = events.GetInfoLevelEvent(entry.eventPlayerType);
    if (!events.CanUpgrade(entry.eventPlayerType) ||
        (cheapest && cheapest->CostUpgrade <= level->CostUpgrade))
      continue;
    cheapest = level;
    type = entry.eventPlayerType;
  }
  if (cheapest && DataManager::Instance().SpendMoney(cheapest->CostUpgrade))
    events.StartUpgrade(type, nullptr);
}

}  // namespace

BalancePlayer ParsePlayer(const std::string& name) {
  for (const auto player :
       {BalancePlayer::Idle, BalancePlayer::Casual, BalancePlayer::Keen, BalancePlayer::God}) {
    if (name == NameOf(player)) return player;
  }
  return BalancePlayer::Idle;
}

BalanceResult PlayBalance(BalancePlayer player, uint64_t seed, int maxDays) {
  RulesRun run(player == BalancePlayer::God ? ModeGame::GodMode : ModeGame::Default, seed);
  BalanceResult result;
  result.player = player;
  auto& store = run.Store();
  auto& modificators = run.Modificators();
  double seconds = 0;
  double lastAffordable = 0;
  while (!run.Outcome() && store.LastDay() < maxDays) {
    run.RunFrame(kFrameSeconds);
    seconds += kFrameSeconds;
    result.highestMoney = std::max(result.highestMoney, store.Money());
    if (player == BalancePlayer::Idle) continue;
    bool affordable = false;
    const ModificatorType type = Cheapest(modificators, affordable);
    if (affordable || type == ModificatorType::None) {
      if (seconds <= kFirstMinutes)
        result.longestWaitToBuy = std::max(result.longestWaitToBuy, seconds - lastAffordable);
      lastAffordable = seconds;
    }
    if (affordable && modificators.BuyUpgrade(type)) ++result.upgradesBought;
    if (player != BalancePlayer::Keen) continue;
    result.eventsStarted += StartEvents(run);
    UpgradeEvents(run.Events());
    for (const auto& config : modificators.Configs()) {
      const int64_t price = modificators.GetSpeedUpPrice(config->ModType);
      if (price > 0 && store.CheckForSpendHard(price)) modificators.SpeedUpUpgrade(config->ModType);
    }
  }
  result.day = store.LastDay();
  result.outcome = !run.Outcome() ? "unfinished" : *run.Outcome() ? "won" : "lost";
  return result;
}

std::string Describe(const BalanceResult& result) {
  return fmt::format(
      R"({{"player":"{}","outcome":"{}","day":{},"highestMoney":{},"upgradesBought":{},"eventsStarted":{},"longestWaitToBuy":{:.1f}}})",
      NameOf(result.player), result.outcome, result.day, result.highestMoney, result.upgradesBought,
      result.eventsStarted, result.longestWaitToBuy);
}

}  // namespace verdantOrb
