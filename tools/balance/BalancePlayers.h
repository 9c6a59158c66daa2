// The scripted players of the balance goals and what their runs came to.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace verdantOrb {

/// `idle` does nothing; `casual` buys the cheapest upgrade it can pay; `keen` also shoots, starts and
/// upgrades events, uses items, opens boxes, spins the wheel, takes the daily bonus and the achievement
/// rewards and spends its crystals; `veteran` is `keen` on a device with every permanent bonus and the gun at
/// their top levels; `god` is `casual` in GodMode. Nobody watches a video or pays real money.
enum class BalancePlayer { Idle, Casual, Keen, Veteran, God };

struct BalanceResult {
  BalancePlayer player = BalancePlayer::Idle;
  uint64_t seed = 0;
  /// "won", "lost", or "open" when the day limit came first.
  std::string outcome;
  int day = 0;
  double minutes = 0;
  int64_t peakMoney = 0;
  int64_t crystalsEarned = 0;
  int upgradesBought = 0;
  int eventsStarted = 0;
  int shots = 0;
  int itemsUsed = 0;
  int itemsCrafted = 0;
  int boxesOpened = 0;
  int spins = 0;
  int crystalPurchases = 0;
  int gunLevel = 0;
  int bulletLevel = 0;
  /// The longest stretch of the first ten minutes with nothing to buy, in seconds.
  double longestWaitToBuy = 0;
  /// The day on which each defence stage came into force, in stage order; -1 for a stage never met.
  std::vector<int> stageDays;
  /// How clean the planet looks, 0 to 1 (the mean of clean ground, water, air and clouds), at the start and
  /// at the end.
  double healthStart = 0;
  double healthEnd = 0;
  /// Each achievement earned, with the second of the run when it was.
  std::vector<std::pair<std::string, double>> achievements;
};

/// False for a name that is not one of the players.
bool ParsePlayer(const std::string& name, BalancePlayer& player);
const char* PlayerName(BalancePlayer player);
BalanceResult PlayBalance(BalancePlayer player, uint64_t seed, int maxDays);
/// One line of JSON; the achievements by name only when `listAchievements`.
std::string Describe(const BalanceResult& result, bool listAchievements);

}  // namespace verdantOrb
