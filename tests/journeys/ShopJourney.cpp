/*
 * Buys shop products in a default run, paying with money, crystals and videos, and checks the
 * balances, spins and boxes that result. OpenShop leads each test to the shop; the tests then set
 * balances straight in the DataManager, tap, and read the same store back. The offer for missing
 * crystals and the product details both put the game into "Pause", and it must be back in "Game"
 * once a purchase has closed them.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "playtest/Playtest.h"

namespace {

using playtest::Playtest;
using testing::Contains;
using testing::Not;
using verdantOrb::DataManager;
using verdantOrb::TypeBoxEnum;

class ShopJourney : public journeys::ConsentedDevice {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it, so the test's next steps
  // still run.
  static void OpenShop(Playtest& game) {
    StartDefaultRun(game);
    ASSERT_EQ(game.Until("ScreenBottomBar/ButtonShop", 10), std::nullopt);
    ASSERT_EQ(game.Tap("ScreenBottomBar/ButtonShop"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenShop/FreeSpin1/buyButton", 2), std::nullopt);
  }

  // Spends whatever the run holds, so that an amount added afterwards is the whole balance and can
  // be checked exactly.
  static void ClearCrystals() {
    DataManager& store = DataManager::Instance();
    ASSERT_TRUE(store.SpendHardMoney(store.HardMoney()));
  }

  // Each comparison adds 1 or 0, so the sum is the number of slots that hold this type.
  static int Boxes(TypeBoxEnum type) {
    int count = 0;
    for (const auto& slot : DataManager::Instance().PlayerData()->BoxDates) count += slot->typeBox == type;
    return count;
  }

  // Call it right after the tap that starts a video: the card has eight seconds to offer its
  // reward, and the short wait comes before any balance is read.
  static void WatchVideo(Playtest& game) {
    ASSERT_EQ(game.Until("DeviceAdCard/collectButton", 8), std::nullopt);
    ASSERT_EQ(game.Tap("DeviceAdCard/collectButton"), std::nullopt);
    game.Wait(0.2);
  }
};

TEST_F(ShopJourney, EachKindOfPaymentBuysItsProductOnce) {
  Playtest game(Device());
  OpenShop(game);
  Shoot(game, "shop.png");
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  DataManager& store = DataManager::Instance();

  // The price is added on top of an unknown starting balance, so the purchase is covered and its
  // effect is read as a difference.
  store.AddMoney(150000);
  int spins = store.LuckySpin();
  int64_t money = store.Money();
  ASSERT_EQ(game.Tap("ScreenShop/FreeSpin2/buyButton"), std::nullopt);
  EXPECT_EQ(store.Money(), money - 150000);
  EXPECT_EQ(store.LuckySpin(), spins + 1);

  ClearCrystals();
  store.AddHardMoney(10);
  spins = store.LuckySpin();
  ASSERT_EQ(game.Tap("ScreenShop/FreeSpin1/buyButton"), std::nullopt);
  EXPECT_EQ(store.HardMoney(), 0);
  EXPECT_EQ(store.LuckySpin(), spins + 3);

  // The purchase above left 0 crystals, so 25 pay for the box exactly and 0 remain; the video then
  // brings the balance to 5.
  store.AddHardMoney(25);
  ASSERT_EQ(game.Tap("ScreenShop/Box1/buyButton"), std::nullopt);
  EXPECT_EQ(store.HardMoney(), 0);
  EXPECT_EQ(Boxes(TypeBoxEnum::Silver), 1);

  ASSERT_EQ(game.Tap("ScreenShop/HardMoneyAds1/buyButton"), std::nullopt);
  WatchVideo(game);
  EXPECT_EQ(store.HardMoney(), 5);

  // Money products grow with the days. The next video loads first.
  game.Wait(3);
  // Money is read again after the wait, so that a change during it is not taken for the reward.
  money = store.Money();
  ASSERT_EQ(game.Tap("ScreenShop/MoneyAds1/buyButton"), std::nullopt);
  WatchVideo(game);
  EXPECT_GE(store.Money(), money + 50000);
}

TEST_F(ShopJourney, AFailedPaymentOffersTheMissingCrystalsAndTakingTheOfferPaysOnce) {
  Playtest game(Device());
  OpenShop(game);
  ClearCrystals();
  const int spins = DataManager::Instance().LuckySpin();
  ASSERT_EQ(game.Tap("ScreenShop/FreeSpin1/buyButton"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenNotEnoughMoney/closeButton", 2), std::nullopt);
  EXPECT_EQ(DataManager::Instance().LuckySpin(), spins) << "nothing was bought";
  EXPECT_TRUE(game.Find("ScreenNotEnoughMoney/hardMoneyIcon")->IsActiveSelf());
  game.Wait(0.5);
  Shoot(game, "not-enough.png");
  EXPECT_EQ(game.Inspect().gameState, "Pause");
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());

  ASSERT_EQ(game.Tap("ScreenNotEnoughMoney/itemGlobalShopOne/buyButton"), std::nullopt);
  WatchVideo(game);
  // From 0 crystals one payment gives 5; a second one would show as 10.
  EXPECT_EQ(DataManager::Instance().HardMoney(), 5);
  game.Wait(1);
  EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenNotEnoughMoney"))) << "the offer closes once taken";
  EXPECT_EQ(game.Inspect().gameState, "Game");
}

TEST_F(ShopJourney, BoxRowsAndTheirDetailsTellWhatIsInsideAndASpinForMoneyIsNotCalledFree) {
  Playtest game(Device());
  OpenShop(game);
  game.Wait(1);
  for (const std::string box : {"ScreenShop/Box1", "ScreenShop/Box2"}) {
    ASSERT_EQ(game.WhyNotTappable(box + "/buyButton", true), std::nullopt);
    // Dropping the 11 characters of "ScreenShop/" leaves "Box1", so the shot is named
    // "shop-Box1.png".
    Shoot(game, "shop-" + box.substr(11) + ".png");
    EXPECT_NE(TextOf(game, box + "/titleText"), TextOf(game, box + "/descriptionText"))
        << "a row says it twice";
  }
  EXPECT_THAT(TextOf(game, "ScreenShop/FreeSpin2/titleText"), Not(testing::HasSubstr("Free")))
      << "a spin paid with money";
  ASSERT_EQ(game.Tap("ScreenShop/Box1/infoButton"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenInfoMode/closeButton", 2), std::nullopt);
  game.Wait(0.5);
  Shoot(game, "product-box.png");
  EXPECT_THAT(TextOf(game, "ScreenInfoMode/decriptionHelperText"), testing::HasSubstr("items"))
      << "the details tell what is inside";
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
}

TEST_F(ShopJourney, AProductOpensItsDetailsWhereItCanBeBought) {
  Playtest game(Device());
  OpenShop(game);
  ASSERT_EQ(game.Tap("ScreenShop/FreeSpin1/infoButton"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenInfoMode/closeButton", 2), std::nullopt);
  game.Wait(0.5);
  Shoot(game, "product.png");
  const auto shown = game.Inspect();
  EXPECT_EQ(shown.gameState, "Pause");
  EXPECT_THAT(shown.problems, testing::IsEmpty());
  EXPECT_TRUE(game.Find("ScreenInfoMode/counterPanel")->IsActiveSelf());
  EXPECT_FALSE(game.Find("ScreenInfoMode/otherInApp/infoButton")->IsActiveSelf());

  ClearCrystals();
  // 20 crystals would pay for two purchases of 10, so 3 more spins and 10 crystals left show that
  // the second tap bought nothing, not that the balance had run out.
  DataManager::Instance().AddHardMoney(20);
  const int spins = DataManager::Instance().LuckySpin();
  // The place is taken while the button is up and both taps go to that point, so the second does
  // not depend on finding the button by name.
  const engine::Vec2 buy = game.Find("ScreenInfoMode/otherInApp/buyButton")->ScreenArea().Center();
  game.Tap(buy);
  game.Tap(buy);
  EXPECT_EQ(DataManager::Instance().LuckySpin(), spins + 3) << "bought once";
  EXPECT_EQ(DataManager::Instance().HardMoney(), 10);
  game.Wait(1);
  EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenInfoMode")));
  EXPECT_EQ(game.Inspect().gameState, "Game");

  ASSERT_EQ(game.Tap("ScreenShop/Box1/infoButton"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenInfoMode/closeButton", 2), std::nullopt);
  EXPECT_FALSE(game.Find("ScreenInfoMode/counterPanel")->IsActiveSelf()) << "a box has no count";
  ASSERT_EQ(game.Tap("ScreenInfoMode/closeButton"), std::nullopt);
}

}  // namespace
