// The fixture of journeys that start past the consent window, on a device of their own.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/SaveFormat.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

namespace journeys {

class ConsentedDevice : public testing::Test {
 protected:
  /// Journeys of other things start on a device whose player has been through the tutorial.
  explicit ConsentedDevice(bool isTutorialDone = true) {
    {
      playtest::Playtest first(Device());
      first.Wait(1);
      EXPECT_FALSE(first.Tap("PolicyWindow/okButton"));
      first.Wait(1);
    }
    if (isTutorialDone) FinishTutorial();
  }

  /// Every step of the saved profile completed but those left open, as if each tip had been seen.
  void FinishTutorial(const std::vector<verdantOrb::StepTutorEnum>& leftOpen = {}) {
    const auto file = dataFolder.path / "MainProfile.json";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    auto profile = verdantOrb::SaveFormat::Decode(text.str());
    ASSERT_TRUE(profile) << "no profile was written on the first start";
    auto& steps = profile->PlayerData->InfoTutors;
    steps.clear();
    for (const auto step : engine::MembersOf<verdantOrb::StepTutorEnum>()) {
      steps.push_back(verdantOrb::MakeLive<verdantOrb::InfoTutor>(step, !std::ranges::count(leftOpen, step)));
    }
    std::ofstream(file) << verdantOrb::SaveFormat::Encode(*profile);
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

  /// Into a new run of the default mode, with its first daily bonus taken.
  static void StartDefaultRun(playtest::Playtest& game) {
    ChooseDefaultMode(game);
    ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
    game.Wait(0.5);
  }

  /// Closes the popup of an award just earned, when one comes up within that time.
  static void DismissAward(playtest::Playtest& game, double seconds = 1) {
    if (!game.Until("ScreenNotificationAchievement/closeButton", seconds)) {
      game.Wait(0.5);
      EXPECT_FALSE(game.Tap("ScreenNotificationAchievement/closeButton"));
      game.Wait(0.5);
    }
  }

  /// Written only where VERDANT_SHOTS names a folder, for looking at a screen by eye.
  static void Shoot(playtest::Playtest& game, const std::string& name) {
    if (const char* folder = std::getenv("VERDANT_SHOTS")) {
      EXPECT_FALSE(game.Shot(std::string(folder) + "/" + name));
    }
  }

  /// From the menu of a device with a run to its game, past the interstitial of every later entry.
  static void ContinueRun(playtest::Playtest& game) {
    ASSERT_FALSE(game.Until("ScreenMenu/continueButton", 10));
    ASSERT_FALSE(game.Tap("ScreenMenu/continueButton"));
    ASSERT_FALSE(game.Until("DeviceAdCard/closeButton", 10));
    ASSERT_FALSE(game.Tap("DeviceAdCard/closeButton"));
  }

  /// The text of a widget on screen, or a note that it is not shown.
  static std::string TextOf(playtest::Playtest& game, const std::string& name) {
    for (const auto& widget : game.Inspect().widgets) {
      if (widget.name == name) return widget.text;
    }
    return "<" + name + " is not shown>";
  }

  testing_support::TempFolder dataFolder;
};

}  // namespace journeys
