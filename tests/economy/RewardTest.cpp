/*
 * Checks how the reward controller turns a day's change into money and crystals, how bonuses scale
 * that money, and how boxes and items are handed on through signals. Amounts land in the profile
 * store, which the fixture starts at 100 money, and the announced flights are collected in order.
 * The last test covers the weighted pick, which needs no engine.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "economy/rewards/RewardController.h"
#include "simulation/bonuses/BonusStatisticsController.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

class RewardTest : public testing_support::EngineTest {
 protected:
  RewardTest() {
    store.Init("MainProfile", false, DefaultProfile(), "EN");
    RunFrames(1);
    RewardConfig config;
    config.RewardDisplayInfos = {{RewardTypeEnum::Money, "coin", "", "", ""},
                                 {RewardTypeEnum::HardMoney, "crystal", "", "", ""}};
    // 1.5 money for a unit of change, and 3 crystals for a new growth record.
    rewards.Init(config, 1.5f, 3);
    rewards.onFlight.Connect(rewards,
                             [this](RewardTypeEnum type, const std::string&) { flights.push_back(type); });
    store.SetMoney(100);
  }

  DataManager& store = DataManager::Instance();
  RewardController& rewards = Spawn<RewardController>();
  std::vector<RewardTypeEnum> flights;
};

TEST_F(RewardTest, TheMoneyOfAChangeRoundsHalvesToEvenAndKeepsItsSign) {
  // At 1.5 a unit, 3 gives 4.5 and rounds to 4, 5 gives 7.5 and rounds to 8, and -3 mirrors 3.
  const std::pair<float, int64_t> cases[] = {{3, 4}, {5, 8}, {0, 0}, {-3, -4}};
  for (const auto& [change, amount] : cases) EXPECT_EQ(rewards.MoneyForChange(change), amount) << change;
  rewards.CalculateRewardNewDay(0.0f);
  EXPECT_EQ(store.Money(), 100);
  // A change of zero pays nothing yet still announces a money flight.
  EXPECT_THAT(flights, ::testing::ElementsAre(RewardTypeEnum::Money));
  rewards.CalculateRewardNewDay(-10.0f);
  EXPECT_EQ(store.Money(), 85);
}

TEST_F(RewardTest, TheCashBonusMultipliesAndNeverLowers) {
  auto& bonuses = Spawn<BonusStatisticsController>();
  BonusStaticsConfig catalogue;
  // Rows hold level, price and effect, and an upgrade costs the price of the level being left: 5
  // from level 0.
  catalogue.BonusInfos = {{BonusStaticType::CashBonus, "", "", "", {{0, 5, 0.5f}, {1, 9, 2}}}};
  bonuses.Init(catalogue);
  bonuses.CreateBonuses();
  rewards.SetBonuses(bonuses);
  EXPECT_EQ(rewards.MoneyForChange(3), 4);  // an effect below 1 counts as 1
  store.SetHardMoney(5);
  ASSERT_TRUE(bonuses.BuyUpgrade(BonusStaticType::CashBonus));
  EXPECT_EQ(store.HardMoney(), 0);
  // 3 × 1.5 × 2 = 9; rounding before the bonus would give 4 × 2 = 8.
  EXPECT_EQ(rewards.MoneyForChange(3), 9);
  EXPECT_TRUE(bonuses.IsMaxLevelBonus(BonusStaticType::CashBonus));
  EXPECT_FALSE(bonuses.BuyUpgrade(BonusStaticType::CashBonus));
}

TEST_F(RewardTest, ATableWhoseLevelsAreNotPositionsAnswersByTheMatchedRowsLevel) {
  auto& bonuses = Spawn<BonusStatisticsController>();
  BonusStaticsConfig catalogue;
  catalogue.BonusInfos = {{BonusStaticType::EventDamage, "", "", "", {{1, 0, 10}, {0, 0, 20}}}};
  bonuses.Init(catalogue);
  EXPECT_EQ(bonuses.GetEffectBonus(BonusStaticType::EventDamage), 0);  // no runtime bonus yet
  bonuses.CreateBonuses();
  // Saved level 0 matches the second row, whose Lvl 0 points at the first row's effect.
  EXPECT_EQ(bonuses.GetEffectBonus(BonusStaticType::EventDamage), 10);
}

TEST_F(RewardTest, ANewGrowthRecordPaysCrystalsButTheFirstDoesNot) {
  store.SetHardMoney(0);
  DayInfoParameters day;
  // The first day sets the record without crystals; 11 then beats 10.
  day.GrowthParameter = 10;
  store.LastDayInfo()->MainParameter = 1;
  rewards.CalculateRewardNewDay(day);
  EXPECT_EQ(store.HardMoney(), 0);
  day.GrowthParameter = 11;
  rewards.CalculateRewardNewDay(day);
  EXPECT_EQ(store.HardMoney(), 3);
  // 10 × 1.5 is 15, and 11 × 1.5 is 16.5, which rounds to the even 16.
  EXPECT_EQ(store.Money(), 100 + 15 + 16);
  EXPECT_THAT(flights, ::testing::ElementsAre(RewardTypeEnum::Money, RewardTypeEnum::Money,
                                              RewardTypeEnum::HardMoney));
}

TEST_F(RewardTest, RewardsGrantTheirKind) {
  TypeBoxEnum box = TypeBoxEnum::None;
  rewards.onBoxReward.Connect(rewards, [&](TypeBoxEnum granted) { box = granted; });
  int itemLevel = 0;
  rewards.onItemReward.Connect(rewards,
                               [&](ItemsTypeEnum, int level, EventPlayerType, int) { itemLevel = level; });
  // The number of a box reward picks its kind: 3 is the gold box.
  rewards.GetReward(RewardInfo(RewardTypeEnum::LootBox, 3));
  rewards.GetReward(RewardInfo(RewardTypeEnum::Item, 2, ItemsTypeEnum::ItemMoney, EventPlayerType::None, 7));
  rewards.GetReward(RewardInfo(RewardTypeEnum::Money, 50));
  EXPECT_EQ(box, TypeBoxEnum::Gold);
  EXPECT_EQ(itemLevel, 7);
  EXPECT_EQ(store.Money(), 150);
}

TEST(WeightedPick, BoundsAreCumulativePercentages) {
  const std::pair<float, int> cases[] = {{0.25f, 0}, {0.26f, 1}, {1, 2}, {0, 0}};
  for (const auto& [r, winner] : cases) {
    // Built anew for each draw, because the pick writes its bounds into the entries: weights 1, 1
    // and 2 give 25, 50 and 100. A draw right on a bound goes to the lower entry.
    std::vector<RandomInfo> entries{{0, 1, 1}, {1, 1, 1}, {2, 2, 2}};
    EXPECT_EQ(PickRandomInfo(entries, r).id, winner) << r;
    EXPECT_FLOAT_EQ(entries[1].chanceOffset, 50);
  }
  std::vector<RandomInfo> zero{{0, 0, 0}, {1, 0, 0}};
  // With no weight at all there are no shares to divide, and the last entry wins.
  EXPECT_EQ(PickRandomInfo(zero, 0.5f).id, 1);
}

}  // namespace
}  // namespace verdantOrb
