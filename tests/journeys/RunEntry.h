// Into a run past whatever the game puts up by itself on the way: the daily bonus when it is due, an award
// just earned, an interstitial.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "playtest/Playtest.h"

namespace journeys {

/// For that long, takes the daily bonus and closes awards and interstitials as they come up.
inline void ClearPopups(playtest::Playtest& game, double seconds) {
  for (double waited = 0; waited < seconds; waited += 0.25) {
    for (const char* button : {"ScreenDailyBonus/getButton", "ScreenNotificationAchievement/closeButton",
                               "DeviceAdCard/closeButton"}) {
      if (!game.WhyNotTappable(button)) {
        EXPECT_EQ(game.Tap(button), std::nullopt);
        game.Wait(0.5);
      }
    }
    game.Wait(0.25);
  }
}

/// From the menu into a new run of the mode ("modeDefault", "modeGod"), with its tabs up.
inline void EnterRun(playtest::Playtest& game, const std::string& mode = "modeDefault") {
  ASSERT_EQ(game.Until("ScreenMenu/newGameSecondButton", 15), std::nullopt);
  ASSERT_EQ(game.Tap("ScreenMenu/newGameSecondButton"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenMenu/" + mode + "/selectModeButton", 2), std::nullopt);
  ASSERT_EQ(game.Tap("ScreenMenu/" + mode + "/selectModeButton"), std::nullopt);
  ClearPopups(game, 5);
  ASSERT_EQ(game.Until("ScreenBottomBar", 10), std::nullopt);
  ClearPopups(game, 3);
  ASSERT_EQ(game.Until("ScreenBottomBar/ButtonStorage", 5), std::nullopt);
}

}  // namespace journeys
