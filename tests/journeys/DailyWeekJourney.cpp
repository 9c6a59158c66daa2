#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "core/screens/GUIController.h"
#include "engine/time/Clock.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "playtest/Playtest.h"
#include "screens/dailybonus/ItemDailyReward.h"
#include "screens/dailybonus/ScreenDailyBonus.h"

namespace {

using playtest::Playtest;
using verdantOrb::DataManager;

class DailyWeekJourney : public journeys::ConsentedDevice {
 protected:
  static constexpr double kDay = 24 * 3600;

  static int ClaimedDays() { return DataManager::Instance().PlayerData()->DailyReward->Day; }
  static verdantOrb::DailyRewardManager& Manager() {
    return verdantOrb::VerdantGame::Instance().DailyRewardManager();
  }

  /// The popup of the bonus due, and its claim; answers which tile was today's.
  static int Claim(Playtest& game) {
    // Coming back may open with an interstitial first.
    if (!game.Until("DeviceAdCard/closeButton", 0.5)) {
      EXPECT_EQ(game.Tap("DeviceAdCard/closeButton"), std::nullopt);
    }
    auto& screens = verdantOrb::GUIController::Instance();
    auto* popup = screens.FoundScreen<verdantOrb::ScreenDailyBonus>();
    if (!popup->IsShowed()) screens.ShowScreen(*popup, false);
    if (const auto why = game.Until("ScreenDailyBonus/getButton", 3)) ADD_FAILURE() << *why;
    game.Wait(0.5);
    int today = -1;
    for (std::size_t i = 0; i < popup->Items().size(); ++i) {
      if (popup->Items()[i]->IsCurrent()) today = static_cast<int>(i);
    }
    EXPECT_EQ(game.Tap("ScreenDailyBonus/getButton"), std::nullopt);
    game.Wait(1);
    return today;
  }

  /// Leaves the device for that long and plays a little.
  static void Leave(Playtest& game, double seconds) {
    game.Away(seconds);
    game.Wait(0.5);
  }
};

TEST_F(DailyWeekJourney, EightDaysRunThroughTheCycleAndAMissedDayStartsItAgain) {
  Playtest game(Device());
  ChooseDefaultMode(game);
  for (int day = 0; day < 8; ++day) {
    ASSERT_TRUE(Manager().NeedDailyReward()) << "day " << day;
    EXPECT_EQ(Claim(game), day % 7);
    EXPECT_EQ(ClaimedDays(), day + 1);
    EXPECT_FALSE(Manager().NeedDailyReward());
    // A little less than a day later nothing is due; a day later it is.
    Leave(game, kDay - 600);
    EXPECT_FALSE(Manager().NeedDailyReward()) << "day " << day;
    Leave(game, 700);
  }

  // A day skipped: the cycle starts again from its first day.
  Leave(game, kDay + 60);
  ASSERT_TRUE(Manager().NeedDailyReward());
  EXPECT_EQ(Claim(game), 0);
  EXPECT_EQ(ClaimedDays(), 1);
}

TEST_F(DailyWeekJourney, SettingTheClockBackMakesNothingDueAndTheBonusStaysDueAcrossARestart) {
  double leftAt = 0;
  {
    Playtest game(Device());
    ChooseDefaultMode(game);
    EXPECT_EQ(Claim(game), 0);
    Leave(game, -3 * kDay);
    EXPECT_FALSE(Manager().NeedDailyReward()) << "the clock set back grants nothing";
    Leave(game, 3 * kDay + kDay + 60);
    ASSERT_TRUE(Manager().NeedDailyReward());
    game.Wait(2);
    leftAt = engine::Now().UnixSeconds();
  }
  // Quitting before the claim keeps the bonus due.
  playtest::Options device = Device();
  device.now = leftAt + 60;
  Playtest again(device);
  ASSERT_EQ(again.Until("ScreenMenu/continueButton", 10), std::nullopt);
  ASSERT_EQ(again.Tap("ScreenMenu/continueButton"), std::nullopt);
  ASSERT_EQ(again.Until("DeviceAdCard/closeButton", 10), std::nullopt);
  ASSERT_EQ(again.Tap("DeviceAdCard/closeButton"), std::nullopt);
  again.Wait(2);
  ASSERT_TRUE(Manager().NeedDailyReward());
  const int64_t money = DataManager::Instance().Money();
  EXPECT_EQ(Claim(again), 0) << "the day was missed, so the cycle starts again";
  EXPECT_GT(DataManager::Instance().Money(), money);
  EXPECT_FALSE(Manager().NeedDailyReward());
}

}  // namespace
