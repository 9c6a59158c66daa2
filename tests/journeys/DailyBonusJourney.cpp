/*
 * Checks the daily bonus popup on a fresh run: what it shows, that the claim pays 20000 once, and
 * that either way of leaving it while a bonus is due counts as a claim. The tests tap the popup's
 * buttons, then read the money and the claimed day from the data store. Balances are read right
 * before and right after a tap, because the days of the run change the money as soon as the popup
 * is gone.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "playtest/Playtest.h"
#include "screens/dailybonus/ItemDailyReward.h"
#include "screens/dailybonus/ScreenDailyBonus.h"
#include "support/TempFolder.h"

namespace {

using playtest::Playtest;
using testing::Contains;
using testing::Not;
using verdantOrb::DataManager;

class DailyBonusJourney : public journeys::ConsentedDevice {
 protected:
  /// From the menu of a fresh device to the game, with the daily bonus shown.
  static void StartNewGame(Playtest& game) {
    ChooseDefaultMode(game);
    // The manager is asked as well as the screen, so a popup shown without a bonus due fails here
    // and not later at the claim.
    ASSERT_TRUE(verdantOrb::VerdantGame::Instance().DailyRewardManager().NeedDailyReward());
    game.Wait(0.4);
  }

  static int ClaimedDays() { return DataManager::Instance().PlayerData()->DailyReward->Day; }
};

TEST_F(DailyBonusJourney, AFreshRunShowsTheFirstDayDueAndTheClaimPaysOnce) {
  Playtest game(Device());
  StartNewGame(game);
  ASSERT_FALSE(game.Until("ScreenDailyBonus/getButton", 10));
  game.Wait(0.5);
  const auto shown = game.Inspect();
  EXPECT_EQ(shown.gameState, "Pause");
  EXPECT_THAT(shown.problems, testing::IsEmpty());
  EXPECT_FALSE(game.Find("ScreenDailyBonus/closeSecondButton")->IsActiveSelf()) << "no plain close while due";
  const auto& tiles =
      verdantOrb::GUIController::Instance().FoundScreen<verdantOrb::ScreenDailyBonus>()->Items();
  // On a first day only tile 0 may be marked as today's.
  for (std::size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->IsCurrent(), i == 0) << "tile " << i;
  Shoot(game, "daily-bonus.png");
  // The "Today" badge stands clear of the day's number under it.
  const engine::Node& today = tiles[0]->node;
  // The y axis points down, so the badge's lower edge must end at least 2 units above the upper
  // edge of the number.
  EXPECT_LE(today.Find<engine::Widget>("currentDayTransform").ScreenArea().max.y + 2,
            today.Find<engine::Widget>("dayTitleText").ScreenArea().min.y);

  const int64_t money = DataManager::Instance().Money();
  ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
  // Here a refused tap is the wanted outcome: Tap answers with a reason, since the button went
  // away with the first tap.
  EXPECT_TRUE(game.Tap("ScreenDailyBonus/getButton")) << "the popup closes with the claim";
  // Read at once: the days that run after the popup add money of their own.
  EXPECT_EQ(DataManager::Instance().Money(), money + 20000);
  EXPECT_EQ(ClaimedDays(), 1);
  game.Wait(2);
  const auto after = game.Inspect();
  EXPECT_THAT(after.screens, Not(Contains("ScreenDailyBonus")));
  EXPECT_EQ(after.gameState, "Game");
}

TEST_F(DailyBonusJourney, ClosingWhileDueClaimsAndShowingItAgainOffersNothingMore) {
  Playtest game(Device());
  StartNewGame(game);
  // While a bonus is due, this is the close button on show, and it claims too. The plain one,
  // closeSecondButton, takes its place once nothing is due.
  ASSERT_FALSE(game.Until("ScreenDailyBonus/closeButton", 10));
  const int64_t money = DataManager::Instance().Money();
  ASSERT_FALSE(game.Tap("ScreenDailyBonus/closeButton"));
  EXPECT_EQ(DataManager::Instance().Money(), money + 20000);
  game.Wait(1);

  auto& screens = verdantOrb::GUIController::Instance();
  screens.ShowScreen<verdantOrb::ScreenDailyBonus>(false);
  ASSERT_FALSE(game.Until("ScreenDailyBonus/closeSecondButton", 2));
  // The balance is taken anew, because the run has earned money during the wait since the claim.
  const int64_t shown = DataManager::Instance().Money();
  EXPECT_FALSE(game.Find("ScreenDailyBonus/getButton")->IsActiveSelf());
  const auto& tiles = screens.FoundScreen<verdantOrb::ScreenDailyBonus>()->Items();
  // After the claim the mark stays on the day just taken and does not move on to tomorrow's tile.
  for (std::size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->IsCurrent(), i == 0) << "tile " << i;
  ASSERT_FALSE(game.Tap("ScreenDailyBonus/closeSecondButton"));
  EXPECT_EQ(DataManager::Instance().Money(), shown) << "nothing was due";
  EXPECT_EQ(ClaimedDays(), 1);
}

}  // namespace
