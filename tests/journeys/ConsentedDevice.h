// The fixture of journeys that start past the consent window, on a device of their own.
#pragma once

#include <gmock/gmock.h>

#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace journeys {

class ConsentedDevice : public testing::Test {
 protected:
  ConsentedDevice() {
    playtest::Playtest first(Device());
    first.Wait(1);
    EXPECT_FALSE(first.Tap("PolicyWindow/okButton"));
  }

  playtest::Options Device() { return {.dataFolder = dataFolder.path}; }

  /// From the menu of a fresh device into a run of the default mode, up to the first daily bonus.
  static void ChooseDefaultMode(playtest::Playtest& game) {
    ASSERT_FALSE(game.Until("ScreenMenu/newGameSecondButton", 10));
    ASSERT_FALSE(game.Tap("ScreenMenu/newGameSecondButton"));
    ASSERT_FALSE(game.Until("ScreenMenu/modeDefault/selectModeButton", 2));
    ASSERT_FALSE(game.Tap("ScreenMenu/modeDefault/selectModeButton"));
    // A fresh device has its first daily bonus waiting once the game is up.
    ASSERT_FALSE(game.Until("ScreenDailyBonus/getButton", 10));
  }

  testing_support::TempFolder dataFolder;
};

}  // namespace journeys
