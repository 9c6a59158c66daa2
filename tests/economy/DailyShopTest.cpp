/*
 * Tests the daily bonus and the shop on a live store, with time moved on by long frames instead of
 * waiting. The bonus tests claim, wait and start new managers on the same store, which is how they
 * imitate a restart of the game. The shop tests work on a small hand-made catalogue and check
 * amounts, offers, payment and the rotation of the sale.
 */
#include "economy/EconomyFixture.h"
#include "economy/dailybonus/DailyRewardManager.h"
#include "economy/shop/ShopCatalog.h"

namespace verdantOrb::testing_economy {
namespace {

class DailyTest : public EconomyFixture {
 protected:
  DailyTest() {
    // Day rewards grow as 100, 200, 300 and so on, so the sum in the wallet tells which days were
    // paid.
    for (int day = 0; day < DailyBonusConfig::kDays; ++day)
      config.DailyBonusInfos.push_back({RewardTypeEnum::Money, 100 * (day + 1), ItemsTypeEnum::None});
    store.SetMoney(0);
  }
  // Each call makes a new manager that finds its state in the store, so a second call in one test
  // acts as a restart. The rewards are set before Init, and one frame runs before the manager is
  // handed out.
  DailyRewardManager& Start() {
    auto& manager = Spawn<DailyRewardManager>();
    manager.SetRewards(rewards);
    manager.Init(config);
    RunFrames(1);
    return manager;
  }
  void Wait(double seconds) {
    host.RunFrame(*runningEngine, seconds);
    RunFrames(1);
  }
  DailyBonusConfig config;
};

TEST_F(DailyTest, ANewProfileIsDueAndTheClaimGrantsOnce) {
  auto& daily = Start();
  EXPECT_TRUE(daily.NeedDailyReward());
  EXPECT_TRUE(daily.TileState(0).isCurrentDay);
  EXPECT_TRUE(daily.GetDailyReward());
  EXPECT_FALSE(daily.GetDailyReward());
  EXPECT_EQ(store.Money(), 100);
  // Stops a minute short of a full day, where nothing may be due. The next wait of two minutes
  // crosses the limit, and the second day adds 200 to the first 100.
  Wait(24 * 3600 - 60);
  EXPECT_FALSE(daily.NeedDailyReward());
  Wait(120);
  EXPECT_TRUE(daily.GetDailyReward());
  EXPECT_EQ(store.Money(), 300);
}

TEST_F(DailyTest, ABonusDueWhenTheGameEndsIsStillDueAfterARestart) {
  Start().GetDailyReward();
  // Three days go by without a claim, which is too long to continue the series, so the index
  // returns to 0 while the bonus stays due.
  Wait(3 * 24 * 3600);  // the cycle restarts with a bonus due
  auto& again = Start();
  EXPECT_TRUE(again.NeedDailyReward());
  EXPECT_EQ(again.CurrentIndex(), 0);
}

TEST_F(DailyTest, AMalformedTimeCountsAsUnsetAndASetBackClockGrantsNothing) {
  store.PlayerData()->DailyReward->NextDaySession = "tomorrow";
  EXPECT_TRUE(Start().NeedDailyReward());
  // Puts the next bonus 30 days ahead, as it would look after the clock was set back. Nothing is
  // granted now, yet the player waits about a day and not the whole 30, as the last check shows.
  store.SetNextDailyDay(ProfileNow().AddDays(30), 2, false);
  auto& later = Start();
  EXPECT_FALSE(later.NeedDailyReward());
  EXPECT_FALSE(later.GetDailyReward());
  Wait(24 * 3600 + 60);
  EXPECT_TRUE(later.NeedDailyReward());
}

class ShopTest : public EconomyFixture {
 protected:
  static PurchaseInfo Row(GameProductType type, GameProductEnum id, BuyProductType pay, int cost, int value) {
    return {type, id, pay, cost, 60, "", "", "", value, ""};
  }
  ShopTest() {
    // The ids are labels here and do not match what the rows sell: FreeSpin1, for instance, gives
    // crystals. The type in the first column decides, and the last number is the amount.
    catalogue.purchases = {
        Row(GameProductType::Money, GameProductEnum::MoneyAds1, BuyProductType::HardMoney, 5, 50000),
        Row(GameProductType::HardMoney, GameProductEnum::HardMoneyAds1, BuyProductType::Money, 10, 50),
        Row(GameProductType::HardMoney, GameProductEnum::FreeSpin1, BuyProductType::Money, 10, 150),
        Row(GameProductType::HardMoney, GameProductEnum::FreeSpin2, BuyProductType::Money, 10, 90),
        Row(GameProductType::HardMoney, GameProductEnum::Box1, BuyProductType::WatchAds, 0, 5)};
    catalogue.saleProduct = {GameProductEnum::MoneyAds1, GameProductEnum::FreeSpin1};
  }
  PurchaseConfig catalogue;
};

TEST_F(ShopTest, ShopMoneyGrowsEveryFiveHundredDaysIn64Bits) {
  const auto& row = catalogue.purchases[0];
  // Each full 500 days add 30000 to the base of 50000. Day 499 adds nothing, day 1000 adds 60000,
  // and day 2000000000 has 4000000 such steps, which gives 120000050000 and would overflow 32
  // bits.
  const std::pair<int, int64_t> cases[] = {
      {499, 50000}, {500, 80000}, {1000, 110000}, {2'000'000'000, 120'000'050'000}};
  for (const auto& [day, amount] : cases) EXPECT_EQ(ShopCatalog::ProductAmount(row, day), amount) << day;
}

// For a deficit of 100 the rows paid with money give 50, 150 and 90. The last is just 10 away, so
// it wins even though it does not cover the deficit. The first offer is the row paid by watching a
// video.
TEST_F(ShopTest, TheSecondOfferComesNearestTheDeficit) {
  auto& shop = Spawn<ShopCatalog>(catalogue);
  const auto [video, other] = shop.Offers(100, RewardTypeEnum::HardMoney);
  EXPECT_EQ(video, GameProductEnum::Box1);
  EXPECT_EQ(other, GameProductEnum::FreeSpin2);
  // No row sells free spins, so the video offer stays empty.
  EXPECT_FALSE(shop.Offers(5, RewardTypeEnum::FreeSpins).first);
}

TEST_F(ShopTest, BuyingTheSaleProductRotatesTheSaleAndPaysOnce) {
  auto& shop = Spawn<ShopCatalog>(catalogue);
  EXPECT_EQ(shop.CurrentSaleProduct(), GameProductEnum::MoneyAds1);
  // Seven crystals pay the price of 5 once and leave 2. The second try is therefore short by 3,
  // which is what the deficit reports.
  store.SetHardMoney(7);
  store.SetMoney(0);
  EXPECT_EQ(shop.Buy(GameProductEnum::MoneyAds1), ShopCatalog::BuyResult::Granted);
  EXPECT_EQ(store.Money(), 50000);
  EXPECT_EQ(shop.CurrentSaleProduct(), GameProductEnum::FreeSpin1);
  int64_t deficit = 0;
  EXPECT_EQ(shop.Buy(GameProductEnum::MoneyAds1, &deficit), ShopCatalog::BuyResult::NotEnough);
  EXPECT_EQ(deficit, 3);
  // A product paid by video is not granted by Buy alone, and the crystals stay as they were.
  EXPECT_EQ(shop.Buy(GameProductEnum::Box1), ShopCatalog::BuyResult::NeedVideo);
  EXPECT_EQ(store.HardMoney(), 2);
}

}  // namespace
}  // namespace verdantOrb::testing_economy
