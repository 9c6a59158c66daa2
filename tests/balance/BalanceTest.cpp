// The shipped numbers against the two ends of the balance goals: a player who does nothing loses, and one who
// buys the cheapest upgrade whenever it can wins. Only the outcomes: days and timings are the balance
// table's.
#include <gtest/gtest.h>

#include "BalancePlayers.h"

namespace verdantOrb {
namespace {

struct Goal {
  BalancePlayer player;
  const char* outcome;
};

void PrintTo(const Goal& goal, std::ostream* os) { *os << PlayerName(goal.player) << " " << goal.outcome; }

class BalanceTest : public testing::TestWithParam<Goal> {};

TEST_P(BalanceTest, TheShippedNumbersGiveTheGoal) {
  const BalanceResult result = PlayBalance(GetParam().player, 1, 20000);
  EXPECT_EQ(result.outcome, GetParam().outcome) << Describe(result, false);
}

INSTANTIATE_TEST_SUITE_P(Players, BalanceTest,
                         testing::Values(Goal{BalancePlayer::Idle, "lost"},
                                         Goal{BalancePlayer::Casual, "won"}),
                         [](const testing::TestParamInfo<Goal>& info) {
                           return PlayerName(info.param.player);
                         });

}  // namespace
}  // namespace verdantOrb
