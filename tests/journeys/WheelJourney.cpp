/*
 * Spins the fortune wheel through its screen and checks that the pointer, the lit sector, the
 * popup and the controller's pending spin agree on one prize, which is granted once. A spin is
 * paid for when the button is pressed and stays pending in the controller until the prize is taken
 * from the popup. The tests therefore call ExpectStopOnThePrize before TakePrizeOnce, which needs
 * that pending spin. Others cover the pause under popups, a wheel closed in mid-spin, spins paid
 * by a video, and a device clock moved either way.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/data/DataManager.h"
#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "playtest/Playtest.h"
#include "screens/defense/ScreenInfoDefense.h"
#include "screens/wheel/ScreenFortuneWheel.h"
#include "screens/wheel/ScreenInfoBonus.h"
#include "screens/wheel/SectorWheel.h"
#include "screens/wheel/ViewerLuckyWheel.h"
#include "screens/wheel/WheelFace.h"

namespace {

using playtest::Playtest;
using testing::Contains;
using testing::Not;
using verdantOrb::DataManager;
using verdantOrb::RewardTypeEnum;

// Wheel() reads the screen and Controller() the spin behind it. They are kept apart because a
// pending spin outlives the closing of the screen.
class WheelJourney : public journeys::ConsentedDevice {
 protected:
  static void OpenWheel(Playtest& game) {
    ASSERT_EQ(game.Until("ScreenTopBar/openWheelButton", 10), std::nullopt);
    ASSERT_EQ(game.Tap("ScreenTopBar/openWheelButton"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenFortuneWheel/closeButton", 2), std::nullopt);
    game.Wait(0.5);
  }

  static void StartAndOpenWheel(Playtest& game) {
    StartDefaultRun(game);
    game.Wait(0.5);
    OpenWheel(game);
  }

  // Dereferences the screen found without a check, so the wheel must have been opened first.
  static verdantOrb::ScreenFortuneWheel& Wheel() {
    return *verdantOrb::GUIController::Instance().FoundScreen<verdantOrb::ScreenFortuneWheel>();
  }
  static verdantOrb::FortuneWheelController& Controller() {
    return verdantOrb::VerdantGame::Instance().FortuneWheelController();
  }

  /// How much of the prize's kind the player holds: the balance, the pieces of the item, or the boxes.
  static int64_t Held(const verdantOrb::RewardInfo& prize) {
    DataManager& store = DataManager::Instance();
    switch (prize.rewardType) {
      case RewardTypeEnum::Money: return store.Money();
      case RewardTypeEnum::HardMoney: return store.HardMoney();
      case RewardTypeEnum::FreeSpins: return store.LuckySpin();
      case RewardTypeEnum::Item:
        // Level and event are part of the match, so pieces of the same type at another level do
        // not count.
        return verdantOrb::VerdantGame::Instance().ItemsController().CountItem(prize.TypeItem, prize.Lvl,
                                                                               prize.TypeEvent);
      case RewardTypeEnum::LootBox: {
        int64_t boxes = 0;
        for (const auto& slot : store.PlayerData()->BoxDates)
          boxes += slot->typeBox != verdantOrb::TypeBoxEnum::None;
        return boxes;
      }
      default: return 0;
    }
  }

  // What one grant adds to Held. An item or a box counts as one piece whatever its countReward,
  // while a money prize with a countReward of 500 adds 500.
  static int64_t Expected(const verdantOrb::RewardInfo& prize) {
    return prize.rewardType == RewardTypeEnum::Item || prize.rewardType == RewardTypeEnum::LootBox
               ? 1
               : prize.countReward;
  }

  /// Until the prize popup shows; then the pointer must rest on the winning sector, which shows the prize.
  static void ExpectStopOnThePrize(Playtest& game) {
    ASSERT_EQ(game.Until("ScreenInfoBonus/closeSecondButton", 20), std::nullopt);
    game.Wait(0.5);
    const auto& wheel = Wheel();
    const int id = wheel.IdReward();
    // Checked first because the lines below dereference the pending spin.
    ASSERT_TRUE(Controller().Pending());
    EXPECT_EQ(Controller().Pending()->idReward, id);
    const float offset = wheel.Wheel().SectorOffsetFromPointer(id);
    // The offset is measured from the middle of the sector, so less than half a sector's width
    // means the pointer is inside it. With sectors of 45 degrees an offset of 20 passes and 25
    // fails, to either side.
    EXPECT_LT(std::abs(offset), wheel.Wheel().SectorDegrees() / 2)
        << "the pointer is off the winner by " << offset;
    // The winner's id is also its index in the list of sectors. The sector drawn there must carry
    // the same reward as the pending spin, or the wheel would point at one prize and grant
    // another.
    const auto& sector = wheel.Sectors()[static_cast<std::size_t>(id)]->Data();
    EXPECT_EQ(sector.rewardType, Controller().Pending()->sector.rewardType);
    EXPECT_EQ(sector.valueReward, Controller().Pending()->sector.valueReward);
    EXPECT_TRUE(wheel.Sectors()[static_cast<std::size_t>(id)]->IsLit());
    const auto* popup = verdantOrb::GUIController::Instance().FoundScreen<verdantOrb::ScreenInfoBonus>();
    EXPECT_EQ(popup->CurrentRewardInfo().rewardType, sector.rewardType);
  }

  /// Takes the prize with two quick presses, of which only the first grants it.
  static void TakePrizeOnce(Playtest& game) {
    // Copied, because the pending spin is cleared once the prize is taken, and the prize is still
    // needed for the count afterwards.
    const verdantOrb::RewardInfo prize = Controller().Pending()->prize;
    // Asked before the presses, since a box won may itself fill the last free slot.
    const bool slotFree = verdantOrb::BoxController::HasFreeSlot();
    const int64_t before = Held(prize);
    const engine::Vec2 take = game.Find("ScreenInfoBonus/closeSecondButton")->ScreenArea().Center();
    // Both presses go to a point fixed beforehand, so the second still lands there if the popup
    // has begun to close. With 100 held and a prize of 50 the result must be 150; a second grant
    // would make it 200.
    game.Tap(take);
    game.Tap(take);
    game.Wait(1);
    EXPECT_FALSE(Controller().Pending());
    // A box won while the slots are full has nowhere to go, so its count is not checked.
    if (prize.rewardType != RewardTypeEnum::LootBox || slotFree) {
      EXPECT_EQ(Held(prize), before + Expected(prize)) << "the prize is given once";
    }
    EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenInfoBonus")));
  }
};

TEST_F(WheelJourney, ASpinStopsWithThePointerOnThePrizeAndGivesItOnce) {
  Playtest game(Device());
  StartAndOpenWheel(game);
  const auto shown = game.Inspect();
  EXPECT_EQ(shown.gameState, "Pause");
  EXPECT_THAT(shown.problems, testing::IsEmpty());
  Shoot(game, "wheel.png");
  for (const auto* sector : Wheel().Sectors()) EXPECT_NE(sector->Data().rewardType, RewardTypeEnum::None);
  EXPECT_EQ(DataManager::Instance().LuckySpin(), 3);

  ASSERT_EQ(game.Tap("ScreenFortuneWheel/spinButton"), std::nullopt);
  // The spin is spent at the press, from 3 to 2, and not when the wheel stops.
  EXPECT_EQ(DataManager::Instance().LuckySpin(), 2);
  EXPECT_FALSE(Wheel().CanSpin());
  EXPECT_TRUE(game.Find("ScreenFortuneWheel/spinDisableButton")->IsActiveSelf());
  game.Wait(1);
  // WhyNotTappable gives a reason when a widget cannot be pressed, so a true value here means the
  // button is out of reach.
  EXPECT_TRUE(game.WhyNotTappable("ScreenFortuneWheel/updateRewardButton"))
      << "no new set is offered while the wheel turns toward a chosen prize";
  Shoot(game, "wheel-spinning.png");
  ExpectStopOnThePrize(game);
  Shoot(game, "wheel-prize.png");
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  TakePrizeOnce(game);
  EXPECT_TRUE(Wheel().CanSpin());
  EXPECT_FALSE(game.Until("ScreenFortuneWheel/spinButton", 1)) << "two free spins are left";
  EXPECT_EQ(game.Inspect().gameState, "Pause") << "the wheel is still up";
  ASSERT_EQ(game.Tap("ScreenFortuneWheel/updateRewardButton"), std::nullopt)
      << "after the spin it is offered";
  EXPECT_EQ(game.Until("DeviceAdCard/collectButton", 8), std::nullopt);
  ASSERT_EQ(game.Tap("DeviceAdCard/collectButton"), std::nullopt);
  game.Wait(0.5);

  ASSERT_EQ(game.Tap("ScreenFortuneWheel/closeButton"), std::nullopt);
  game.Wait(1);
  EXPECT_EQ(game.Inspect().gameState, "Game");
}

TEST_F(WheelJourney, APopupOpenedOverTheWheelAndClosedAfterItGivesTheGameBack) {
  Playtest game(Device());
  StartAndOpenWheel(game);
  verdantOrb::GUIController::Instance().ShowScreen<verdantOrb::ScreenInfoDefense>(false);
  game.Wait(0.5);
  // The popup opened first is closed first. The pause must last until the second one has gone too,
  // and not end with the screen that began it.
  verdantOrb::GUIController::Instance().HideScreen<verdantOrb::ScreenFortuneWheel>();
  game.Wait(0.5);
  EXPECT_EQ(game.Inspect().gameState, "Pause") << "the other popup is still up";
  verdantOrb::GUIController::Instance().HideScreen<verdantOrb::ScreenInfoDefense>();
  game.Wait(0.5);
  EXPECT_EQ(game.Inspect().gameState, "Game");
}

TEST_F(WheelJourney, AWheelClosedAfterItsAnimationFinishesTheSpinWhenShownAgain) {
  Playtest game(Device());
  StartAndOpenWheel(game);
  ASSERT_EQ(game.Tap("ScreenFortuneWheel/spinButton"), std::nullopt);
  // Past the wheel's own animation, while the screen turns it toward the winner.
  game.Wait(3.3);
  ASSERT_EQ(game.Tap("ScreenFortuneWheel/closeButton"), std::nullopt);
  // Long enough for a wheel left running to stop and show its popup, which must not happen while
  // the screen is closed.
  game.Wait(5);
  EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenInfoBonus")));
  EXPECT_TRUE(Controller().Pending()) << "the spin is kept";
  EXPECT_EQ(DataManager::Instance().LuckySpin(), 2);

  // No press on the spin button follows: opening the screen alone must bring the kept spin to its
  // prize.
  OpenWheel(game);
  ExpectStopOnThePrize(game);
  TakePrizeOnce(game);
  // At least 2 and not exactly 2, because the prize just taken may itself be free spins.
  EXPECT_EQ(DataManager::Instance().LuckySpin() >= 2, true);
  EXPECT_TRUE(Wheel().CanSpin()) << "the wheel spins again";
}

TEST_F(WheelJourney, TheLastFreeSpinLeavesAVideoSpinAndAClockToTheNextFreeOne) {
  Playtest game(Device());
  StartDefaultRun(game);
  // Leaves one of the three free spins, so the next press uses the last.
  ASSERT_TRUE(DataManager::Instance().SpendLuckySpin(2));
  game.Wait(1);
  OpenWheel(game);
  ASSERT_EQ(game.Tap("ScreenFortuneWheel/spinButton"), std::nullopt);
  EXPECT_EQ(DataManager::Instance().LuckySpin(), 0);
  EXPECT_TRUE(game.Find("ScreenFortuneWheel/timerTransform")->IsActiveSelf());
  ExpectStopOnThePrize(game);
  TakePrizeOnce(game);
  // Free spins won as a prize would keep the ordinary spin button up, and the video button
  // expected below would not show. They are spent with the wheel closed, and it is then opened
  // anew.
  if (const int won = DataManager::Instance().LuckySpin(); won > 0) {
    // The prize was spins: they go again, so that the wheel is out of free spins.
    ASSERT_EQ(game.Tap("ScreenFortuneWheel/closeButton"), std::nullopt);
    ASSERT_TRUE(Controller().SpendLuckySpin(won));
    game.Wait(1);
    OpenWheel(game);
  }

  ASSERT_EQ(game.Until("ScreenFortuneWheel/spinAdsButton", 1), std::nullopt);
  EXPECT_FALSE(game.Find("ScreenFortuneWheel/spinButton")->IsActiveSelf());
  ASSERT_EQ(game.Tap("ScreenFortuneWheel/spinAdsButton"), std::nullopt);
  ASSERT_EQ(game.Until("DeviceAdCard/collectButton", 8), std::nullopt);
  ASSERT_EQ(game.Tap("DeviceAdCard/collectButton"), std::nullopt);
  game.Wait(0.2);
  // CanSpin is false because the wheel is already turning, not for want of a spin. The video's
  // spin does not pass through the free spin counter, which stays at 0.
  EXPECT_FALSE(Wheel().CanSpin()) << "the video paid for a spin";
  EXPECT_TRUE(Controller().Pending());
  EXPECT_EQ(DataManager::Instance().LuckySpin(), 0) << "and no free spin";

  // However long the device was away, one free spin comes back an hour after the last was spent.
  game.Away(5 * 3600);
  game.Wait(0.5);
  EXPECT_EQ(DataManager::Instance().LuckySpin(), 1);
  EXPECT_FALSE(game.Find("ScreenFortuneWheel/timerTransform")->IsActiveSelf());
}

TEST_F(WheelJourney, SettingTheClockBackNeitherSpinsNorRollsTheSectors) {
  Playtest game(Device());
  StartAndOpenWheel(game);
  // Taken before the clock moves, for comparison by index once it stands three days back.
  const auto sectors = verdantOrb::FortuneWheelController::Sectors();
  const int spins = DataManager::Instance().LuckySpin();
  game.Away(-86400 * 3);
  game.Wait(1);
  EXPECT_EQ(DataManager::Instance().LuckySpin(), spins);
  const auto after = verdantOrb::FortuneWheelController::Sectors();
  // Has to hold before the loop, which uses the old list's indices on the new one.
  ASSERT_EQ(after.size(), sectors.size());
  for (std::size_t i = 0; i < sectors.size(); ++i) EXPECT_EQ(after[i].valueReward, sectors[i].valueReward);
  EXPECT_EQ(game.Until("ScreenFortuneWheel/spinButton", 1), std::nullopt);
}

}  // namespace
