// The scripted players of the balance goals and what their runs came to.
#pragma once

#include <cstdint>
#include <string>

namespace verdantOrb {

/// `idle` does nothing; `casual` buys the cheapest upgrade it can pay; `keen` also finishes upgrades with
/// the crystals it earns; `god` is `casual` in GodMode.
enum class BalancePlayer { Idle, Casual, Keen, God };

struct BalanceResult {
  BalancePlayer player = BalancePlayer::Idle;
  /// "won", "lost" or "unfinished".
  std::string outcome;
  int day = 0;
  int64_t highestMoney = 0;
  int upgradesBought = 0;
  int eventsStarted = 0;
  /// The longest stretch of the first ten minutes without anything to buy, in seconds.
  double longestWaitToBuy = 0;
};

BalancePlayer ParsePlayer(const std::string& name);
BalanceResult PlayBalance(BalancePlayer player, uint64_t seed, int maxDays);
/// One line of JSON.
std::string Describe(const BalanceResult& result);

}  // namespace verdantOrb
