/*
 * Tests loot boxes and the fortune wheel against a live store. The box tests follow a box from its
 * slot to its reward, including the time left, the price for opening early and what happens when
 * the slots are full. The wheel tests use two sectors with fixed chances, so that a spin has a
 * known outcome, and check that a spin is paid once, granted once and given back when it cannot
 * finish. All state sits in the shared store, so most checks read it from there.
 */
#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessage.h"
#include "economy/EconomyFixture.h"
#include "economy/shop/ShopCatalog.h"
#include "engine/ui/Canvas.h"

namespace verdantOrb::testing_economy {
namespace {

class BoxTest : public EconomyFixture {};

TEST_F(BoxTest, AReadyBoxOpensOnceAndPaysMoneyInStepsOfTenThousand) {
  store.SetMoney(0);
  // Frees slot 0 so that the new box lands there, since the rest of the test addresses it by that
  // index.
  ASSERT_TRUE(store.RemoveBox(0));
  ASSERT_TRUE(boxes.AddNewBox(TypeBoxEnum::Silver));
  EXPECT_FALSE(boxes.OpenBox(TypeBoxEnum::Silver, 0));  // not ready yet
  RunSeconds(1);
  store.ChangeTimeBox(0, -3600);
  EXPECT_TRUE(boxes.OpenBox(TypeBoxEnum::Silver, 0));
  const int64_t paid = store.Money();
  // The amount is drawn at random, so the test accepts each of the three steps and remembers which
  // one came.
  EXPECT_TRUE(paid == 10000 || paid == 20000 || paid == 30000) << paid;
  EXPECT_FALSE(boxes.OpenBox(TypeBoxEnum::Silver, 0));
  EXPECT_EQ(store.Money(), paid);
}

// The price counts whole minutes and rounds down, but is at least 1. 14399 seconds are 239 minutes
// and cost 23, 600 seconds cost 1, and 599 seconds are 9 minutes, which would round to 0 and still
// cost 1.
TEST_F(BoxTest, OpeningAtOnceCostsATenthOfTheMinutesLeft) {
  ASSERT_TRUE(store.RemoveBox(0));
  const std::pair<int, int> cases[] = {{239 * 60 + 59, 23}, {600, 1}, {599, 1}};
  for (const auto& [seconds, price] : cases) {
    // The extra half second makes up for the time that passes before the price is read; without it
    // the count could slip below the second under test.
    store.GetInfoBox(0)->UpdateBox(TypeBoxEnum::Silver, SavedDateFromNow(seconds + 0.5), seconds);
    EXPECT_EQ(BoxController::OpenNowPrice(0), price) << seconds;
  }
  // The slot still holds the last case with its price of 1, so a single crystal pays for it
  // exactly.
  store.SetHardMoney(1);
  EXPECT_TRUE(boxes.OpenNow(0));
  EXPECT_EQ(store.HardMoney(), 0);
  EXPECT_FALSE(boxes.OpenNow(0));
}

TEST_F(BoxTest, WithEverySlotTakenABoxIsNeitherKeptNorPaidFor) {
  FillSlots();
  int noPlace = 0;
  boxes.onNoPlace.Connect(boxes, [&] { ++noPlace; });
  EXPECT_FALSE(boxes.AddNewBox(TypeBoxEnum::Silver));
  EXPECT_EQ(noPlace, 1);
  // One row costs money and the other a video. Both must look for a free slot before any payment:
  // the money stays at 500, and the video row answers NoPlace instead of asking for a video.
  PurchaseConfig catalogue;
  catalogue.purchases = {{GameProductType::Box, GameProductEnum::Box1, BuyProductType::Money, 100, 60, "", "",
                          "", static_cast<int>(TypeBoxEnum::Silver), ""},
                         {GameProductType::Box, GameProductEnum::Box2, BuyProductType::WatchAds, 0, 60, "",
                          "", "", static_cast<int>(TypeBoxEnum::Silver), ""}};
  catalogue.saleProduct = {GameProductEnum::Box1};
  auto& shop = Spawn<ShopCatalog>(catalogue);
  shop.SetTargets(&boxes, nullptr);
  store.SetMoney(500);
  EXPECT_EQ(shop.Buy(GameProductEnum::Box1), ShopCatalog::BuyResult::NoPlace);
  EXPECT_EQ(shop.Buy(GameProductEnum::Box2), ShopCatalog::BuyResult::NoPlace);
  EXPECT_EQ(store.Money(), 500);
}

TEST_F(BoxTest, ABoxRewardThatFindsNoSlotIsToldToThePlayer) {
  auto& canvas = Spawn<engine::Canvas>();
  auto& screens =
      canvas.node.AddChild().Add<GUIController>(canvas.Root().AddChild<engine::Widget>("screens"));
  // The templates have to be set before CreateScreens, which makes the screens that FoundScreen
  // looks up below.
  screens.screenPrefabs = {GUIController::Template<ScreenMessage>("ScreenMessage")};
  screens.CreateScreens();
  FillSlots();
  // For a loot box the number in the reward is the type of the box, not an amount.
  rewards.GetReward(RewardInfo(RewardTypeEnum::LootBox, static_cast<int>(TypeBoxEnum::Silver)));
  RunFrames(2);
  ScreenMessage& message = *screens.FoundScreen<ScreenMessage>();
  EXPECT_TRUE(message.IsShowed());
  EXPECT_EQ(message.Root().Find<engine::Label>("titleText").Text(),
            QTools::QLocalizationManager::Instance().GetLocalText("box_noPlace_Title"));
}

// The box claims 100000 seconds to go although it opens in 3600, as after the clock was set back.
// Init must cut the wait to the full opening time, or the slot would be blocked for more than a
// day.
TEST_F(BoxTest, ABoxSetTooFarAheadByTheClockOpensInItsFullTime) {
  store.GetInfoBox(0)->UpdateBox(TypeBoxEnum::Silver, SavedDateFromNow(100000), 3600);
  boxes.Init(SmallBoxes());
  EXPECT_LE(BoxController::SecondsLeft(0), 3600);
}

// A wheel with two sectors where the money sector has chance 1 and the box sector 0, so a spin
// lands on sector 0. Equal minimum and maximum pin the prize to 10000.
class WheelTest : public EconomyFixture {
 protected:
  WheelTest() {
    config.WHEELPARTSCOUNT = 2;
    LuckyWheelReward money;
    money.rewardType = RewardTypeEnum::Money;
    money.countReward = 1;
    money.minReward = 10000;
    money.maxReward = 10000;
    money.originalChance = 1;
    LuckyWheelReward box = money;
    box.rewardType = RewardTypeEnum::LootBox;
    box.boxsChange = {{TypeBoxEnum::Silver, 1, 0}};
    box.originalChance = 0;
    config.LuckyWheelRewards = {money, box};
    // In the game's order: the targets when the scene is wired, the configuration when it starts.
    wheel.SetTargets(items, boxes, rewards);
    wheel.Init(config);
  }
  LuckyWheelConfig config;
  // Spawned as a member initializer, so the wheel exists by the time the constructor body wires
  // it.
  FortuneWheelController& wheel = Spawn<FortuneWheelController>();
};

TEST_F(WheelTest, ASavedSetThatDoesNotFitIsRolledAnew) {
  const auto sector = [](RewardTypeEnum type) {
    return MakeLive<LuckyWheelData>(type, TypeBoxEnum::None, ItemsTypeEnum::None, EventPlayerType::None, 5);
  };
  // Three sets that do not fit a wheel of two sectors: none saved, one too few, and the right
  // number with a sector of no kind.
  const std::vector<std::vector<Live<LuckyWheelData>>> saved = {
      {},
      {sector(RewardTypeEnum::HardMoney)},
      {sector(RewardTypeEnum::HardMoney), sector(RewardTypeEnum::None)}};
  for (const auto& set : saved) {
    store.SetNewRewardLuckyWheel(set);
    wheel.Init(config);
    const auto sectors = FortuneWheelController::Sectors();
    ASSERT_EQ(sectors.size(), 2u) << set.size() << " saved";
    // The saved sectors carry the value 5, so 10000 and the silver box can only come from a new
    // roll of the configuration.
    EXPECT_EQ(sectors[0].valueReward, 10000);
    EXPECT_EQ(sectors[1].typeBox, TypeBoxEnum::Silver);
  }
  // A set that fits stays, across starts.
  store.SetNewRewardLuckyWheel({sector(RewardTypeEnum::HardMoney), sector(RewardTypeEnum::FreeSpins)});
  wheel.Init(config);
  EXPECT_EQ(FortuneWheelController::Sectors()[1].rewardType, RewardTypeEnum::FreeSpins);
}

TEST_F(WheelTest, APendingSpinIsPaidOnceAndGrantedOnce) {
  store.SetMoney(0);
  ASSERT_EQ(wheel.StartSpin(), FortuneWheelController::SpinResult::Started);
  EXPECT_EQ(wheel.StartSpin(), FortuneWheelController::SpinResult::AlreadySpinning);
  EXPECT_EQ(wheel.StartSpinForVideo(), FortuneWheelController::SpinResult::AlreadySpinning);
  // The profile starts with three spins. The first start took one, and the two refused ones took
  // nothing.
  EXPECT_EQ(store.LuckySpin(), 2);
  // The screen closed and shown again still finds the spin.
  ASSERT_TRUE(wheel.Pending());
  EXPECT_EQ(wheel.Pending()->idReward, 0);
  EXPECT_TRUE(wheel.ClaimPrize());
  EXPECT_FALSE(wheel.ClaimPrize());
  EXPECT_EQ(store.Money(), 10000);
}

TEST_F(WheelTest, ASpinLeftUnfinishedWhenTheSceneEndsGivesItsSpinBack) {
  ASSERT_EQ(wheel.StartSpin(), FortuneWheelController::SpinResult::Started);
  EXPECT_EQ(store.LuckySpin(), 2);
  wheel.node.Destroy();
  RunFrames(1);
  EXPECT_EQ(store.LuckySpin(), 3);
}

TEST_F(WheelTest, ABoxPrizeWithoutAFreeSlotBecomesOneSpin) {
  store.SetHardMoney(0);
  // Swaps the chances so that the box sector is certain to win; Init then has to run again with
  // the changed configuration.
  config.LuckyWheelRewards[0].originalChance = 0;
  config.LuckyWheelRewards[1].originalChance = 1;
  wheel.Init(config);
  FillSlots();
  ASSERT_EQ(wheel.StartSpin(), FortuneWheelController::SpinResult::Started);
  EXPECT_EQ(store.LuckySpin(), 2);
  EXPECT_TRUE(wheel.ClaimPrize());
  // The prize still counts as claimed, but the player gets the spin back in place of the box, from
  // 2 to 3.
  EXPECT_EQ(store.LuckySpin(), 3);
}

TEST_F(WheelTest, ModifiersApplyInOrderAndOnlyPastTheirThresholds) {
  // The order shows in the result: setting 10 and then adding 5 gives 15, while the reverse would
  // give 10. The modifier works below 100 crystals, so 99 changes the weight and exactly 100
  // leaves it at 1.
  ModChangeHard poor;
  poor.countHardMoney = 100;
  poor.ChangeRewards = {{RewardTypeEnum::Money, TypeChangeEnum::Set, 10},
                        {RewardTypeEnum::Money, TypeChangeEnum::Add, 5}};
  config.HardMoneyModChange = {poor};
  wheel.Init(config);
  const std::pair<int64_t, float> cases[] = {{99, 15}, {100, 1}};
  for (const auto& [crystals, weight] : cases) {
    store.SetHardMoney(crystals);
    EXPECT_FLOAT_EQ(wheel.ModifiedChances()[0].originalChance, weight) << crystals;
  }
}

TEST_F(WheelTest, TheLastSpinStartsAnHourAfterWhichOneSpinComesBack) {
  // Leaves one of the three spins, so that the call on the wheel below spends the last one and
  // starts the wait.
  ASSERT_TRUE(store.SpendLuckySpin(2));
  ASSERT_TRUE(wheel.SpendLuckySpin(1));
  EXPECT_TRUE(wheel.IsInitLucky());
  // A single frame of five hours and a second. It must bring back one spin and not five, and the
  // wait must be over afterwards.
  host.RunFrame(*runningEngine, 5 * 3600 + 1);
  RunFrames(1);
  EXPECT_EQ(store.LuckySpin(), 1);
  EXPECT_FALSE(wheel.IsInitLucky());
}

}  // namespace
}  // namespace verdantOrb::testing_economy
