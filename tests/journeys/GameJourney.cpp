/*
 * Follows whole runs from the menu into the game and out again by settings, win, loss or a closed
 * app, and checks that time, dialogs and counts come out right. Runs are brought to their end by
 * moving the win or lose line past the current value, not by long play. What must survive a
 * restart is tested with two Playtests on the same device, the first destroyed before the second
 * is built. Three small tests beside the journeys check pure rules with tables of values: the rate
 * by day, the short number text and the wheel's stop window.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/data/DataManager.h"
#include "core/screens/SituationalTips.h"
#include "game/RateController.h"
#include "journeys/ConsentedDevice.h"
#include "playtest/Playtest.h"
#include "screens/bars/ParameterViewer.h"
#include "screens/wheel/ScreenFortuneWheel.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using playtest::Playtest;
using verdantOrb::DataManager;
using verdantOrb::ModificatorType;

// StartNewGame ends with the daily bonus taken and the upgrades tab up; LeaveANewGameBySettings
// builds on it and returns right after the tap, while the run is still being left, so that tests
// can act in that gap.
class GameJourney : public journeys::ConsentedDevice {
 protected:
  /// From the menu of a fresh device to the game of the default mode, with its tabs up.
  static void StartNewGame(Playtest& game) {
    ChooseDefaultMode(game);
    ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
    ASSERT_FALSE(game.Until("ScreenModificators/Mod1/upgradeButton", 10));
  }

  /// Into a new game, then its settings, whose menu button is tapped to leave the run.
  static void LeaveANewGameBySettings(Playtest& game) {
    StartNewGame(game);
    // An award left up could lie over the top bar and take the tap meant for the menu button.
    DismissAward(game);
    ASSERT_FALSE(game.Tap("ScreenTopBar/menuButton"));
    ASSERT_FALSE(game.Until("ScreenSetting/menuButton", 3));
    game.Wait(0.5);
    ASSERT_FALSE(game.Tap("ScreenSetting/menuButton"));
  }

  /// How often the analytics log of the device holds the event.
  int Reported(const std::string& event) const {
    // Counts lines, not occurrences. The quotes round the name keep a longer event name that
    // merely contains it from counting, and a log that cannot be opened gives 0.
    std::ifstream log(dataFolder.path / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(log, line);)
      count += line.find("\"" + event + "\"") != std::string::npos;
    return count;
  }

  // An absent widget gives a text that says so, and a failed comparison then prints the cause
  // instead of an empty string.
  static std::string TextOf(Playtest& game, const std::string& name) {
    for (const auto& widget : game.Inspect().widgets) {
      if (widget.name == name) return widget.text;
    }
    return "<" + name + " is not shown>";
  }
};

class WinRate : public testing_support::EngineTest {};

TEST_F(WinRate, TheRowOfTheNearestDayGivesItAndTheFirstOfTwoEquallyNearWins) {
  auto& rates = Spawn<verdantOrb::RateController>();
  // Keeps the rows in the order given, which matters because the first of two equally near days
  // wins.
  const auto table = [](std::vector<std::pair<int, float>> rows) {
    verdantOrb::RateConfig config;
    for (const auto& [day, percent] : rows) {
      verdantOrb::RateInfo row;
      row.day = day;
      row.percent = percent;
      config.rewardInfos.push_back(row);
    }
    return config;
  };
  rates.Init(table({{100, 10}, {200, 20}}));
  // Day 150 is 50 away from both rows, so the first gives 10. Day 151 is 49 from 200 and 51 from
  // 100, so it gives 20. Days 0 and 900 lie outside the table and take the row at their end.
  for (const auto& [day, percent] : {std::pair(150, 10.f), {151, 20.f}, {0, 10.f}, {900, 20.f}}) {
    EXPECT_EQ(rates.GetRate(day), percent) << day;
  }
  // A second Init replaces the table: day 5000 would have given 20 before. With a single row, its
  // rate serves however far away the day is.
  rates.Init(table({{50, 7}}));
  EXPECT_EQ(rates.GetRate(5000), 7);
}

TEST(TopBarReadout, AShortValueRoundsHalvesToEvenAndKeepsTheSignOfWhatIsShown) {
  // Halves go to the even neighbour: -2.5 to -2, 0.5 to 0 and 3.5 to 4. A small negative value
  // such as -0.4 rounds to zero but keeps its minus.
  for (const auto& [shown, text] :
       {std::pair(-2.5f, "-2"), {0.5f, "0"}, {-0.4f, "-0"}, {3.5f, "4"}, {999.f, "999"}}) {
    EXPECT_EQ(verdantOrb::ShortFloatText(shown), text) << shown;
  }
}

TEST_F(GameJourney, TheBackKeyDoesNothingWhileALoadingViewCoversTheScreens) {
  Playtest game(Device());
  while (game.Game().scenes.CurrentName() != "menu" && !game.HasQuit()) game.Wait(Playtest::kFrameSeconds);
  // Pressed in the frame in which the scene is first seen to be the menu, before its buttons are
  // waited for.
  game.Back();
  const auto menu = game.Until("ScreenMenu/newGameSecondButton", 10);
  ASSERT_FALSE(menu) << *menu;
  ASSERT_FALSE(game.Tap("ScreenMenu/newGameSecondButton"));
  ASSERT_FALSE(game.Until("ScreenMenu/modeDefault/selectModeButton", 2));
  ASSERT_FALSE(game.Tap("ScreenMenu/modeDefault/selectModeButton"));
  game.Wait(1);
  // Makes sure the scene has already changed; otherwise the key press below would be tested in the
  // menu a second time.
  ASSERT_EQ(game.Game().scenes.CurrentName(), "game");
  game.Back();
  ASSERT_FALSE(game.Until("ScreenDailyBonus/getButton", 10)) << "the game came up";
  const auto state = game.Inspect();
  // A key press that was merely put off would show up here as a quit dialog over the game.
  EXPECT_THAT(state.screens, testing::Not(testing::Contains("ScreenMessageExit")));
  EXPECT_EQ(state.timeScale, 1);
}

TEST_F(GameJourney, AQuitDialogLeftUpAsTheRunIsLeftDoesNotStopTheMenusTime) {
  Playtest game(Device());
  LeaveANewGameBySettings(game);
  game.Back();  // closes the settings; the run is left all the same, 2.7 s after the tap
  // Of the 2.7 seconds about 0.35 are left after this. Waiting much longer would miss the gap, and
  // much less would find the menu screen not yet shown.
  game.Wait(2.35);
  game.Back();  // over the menu screen shown for the leaving, in its last half second: the quit dialog
  game.Wait(0.1);
  // Without the dialog up at this moment, the time scale checked at the end would prove nothing.
  ASSERT_THAT(game.Inspect().screens, testing::Contains("ScreenMessageExit"));
  const auto menu = game.Until("ScreenMenu/continueButton", 15);
  ASSERT_FALSE(menu) << *menu;
  EXPECT_EQ(game.Inspect().timeScale, 1);
}

TEST_F(GameJourney, LeavingTheRunHidesTheDialogUnderTheLoadingSky) {
  Playtest game(Device());
  LeaveANewGameBySettings(game);
  // Copied before the wait, as the place is needed later, when the cover lies over the button.
  const engine::Rect button = game.Find("ScreenSetting/menuButton")->ScreenArea();
  game.Wait(1);
  const playtest::State leaving = game.Inspect();
  // The list of screens holds those that are up, covered or not; visibleScreens leaves out the
  // hidden ones. The pair tells hidden apart from closed.
  EXPECT_THAT(leaving.screens, testing::Contains("ScreenTopBar")) << "the run is still up as it is left";
  EXPECT_THAT(leaving.visibleScreens, testing::Not(testing::Contains("ScreenTopBar")))
      << "but hidden under the cover, not read through it";
  EXPECT_EQ(game.TakerAt(button.Center()).widget, "ScreenSetting/exitLoadTransform")
      << "the dialog's own buttons lie under it too";
  ASSERT_FALSE(game.Until("ScreenMenu/continueButton", 15));
}

TEST_F(GameJourney, ATipAskedForAsTheQuitDialogOpensWaitsForItAndLeavesItTheBackKey) {
  Playtest game(Device());
  StartNewGame(game);
  DismissAward(game);
  game.Back();
  game.Wait(0.5);
  // The dialog has to be open before the tip is asked for, or there would be nothing for the tip
  // to wait for.
  ASSERT_TRUE(game.IsScreenShown("ScreenMessageExit"));
  // As the top bar asks for its tips.
  const auto* record = verdantOrb::FindStepTip("ScreenTopBar", verdantOrb::StepTutorEnum::Step8);
  ASSERT_NE(record, nullptr);
  verdantOrb::SituationalTipsController::Instance().ShowTip(*record, {}, {});
  game.Wait(1);
  // Find gives null for a name that fits nothing, so this means the tip has not been built yet.
  EXPECT_EQ(game.Find("tip_id_Step8"), nullptr) << "the tip waits for the dialog";
  // A single press with the tip still waiting: it must go to the dialog, and the tip must remain
  // due afterwards.
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.IsScreenShown("ScreenMessageExit")) << "the key closes the dialog, not a tip over it";
  EXPECT_FALSE(game.Until("tip_id_Step8", 3)) << "then the tip comes";
}

TEST_F(GameJourney, AnUpgradeBoughtBeforeQuittingHasFinishedWhenTheRunIsContinued) {
  {
    // Destroyed at the end of the block with the upgrade still running, so its end falls while no
    // game is up.
    Playtest game(Device());
    StartNewGame(game);
    EXPECT_EQ(game.Inspect().gameState, "Game");
    const int day = DataManager::Instance().LastDay();
    game.Tap(engine::Vec2(270, 352));  // the planet
    // At least one day more, not exactly one, since days also pass by themselves while the tap is
    // played.
    EXPECT_GE(DataManager::Instance().LastDay(), day + 1);

    // Read after the tap on the planet, whose day may change the balance, so the drop below comes
    // from the purchase.
    const int64_t money = DataManager::Instance().Money();
    ASSERT_FALSE(game.Tap("ScreenModificators/Mod1/upgradeButton"));
    EXPECT_LT(DataManager::Instance().Money(), money);
    EXPECT_TRUE(DataManager::Instance().GetModificatorInfo(ModificatorType::Mod1)->IsUpgrade);
    ASSERT_FALSE(game.Until("ScreenModificators/Mod1/speedingButton", 1)) << "the speed-up shows at once";
    EXPECT_NE(TextOf(game, "ScreenModificators/Mod1/speedingButton/label"), "0");
    EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  }
  Playtest again(Device());
  // The hour away comes before the run is continued, so the upgrade is already overdue when the
  // run is loaded.
  again.Away(3600);
  ASSERT_FALSE(again.Until("ScreenMenu/continueButton", 10));
  ASSERT_FALSE(again.Tap("ScreenMenu/continueButton"));
  // Every entry into the game after the first one on a device opens with an interstitial.
  ASSERT_FALSE(again.Until("DeviceAdCard/closeButton", 10));
  ASSERT_FALSE(again.Tap("DeviceAdCard/closeButton"));
  ASSERT_FALSE(again.Until("ScreenModificators/Mod1/upgradeButton", 10));
  const auto record = DataManager::Instance().GetModificatorInfo(ModificatorType::Mod1);
  EXPECT_FALSE(record->IsUpgrade);
  // One purchase gives one level, from 1 to 2, however much of the hour was left over.
  EXPECT_EQ(record->Level, 2);
  EXPECT_EQ(TextOf(again, "ScreenModificators/Mod1/levelText"), "Level 2");
}

TEST_F(GameJourney, AWonRunShowsTheWinScreenAndReturnsToTheMenuOnce) {
  Playtest game(Device());
  StartNewGame(game);
  game.Wait(2);
  // Held by reference and read again while the run is being left, so the slider has to live
  // through the fade.
  const engine::Widget& slider = *game.Find("ScreenTopBar/failLevelSlider");
  EXPECT_FLOAT_EQ(slider.alpha, 1) << "the slider to the win line has faded in with the run";
  // The run is all but won: the next day stays above the win threshold.
  DataManager::Instance().VerdantOrbData()->WinParameter = DataManager::Instance().MainParameter() - 100000;
  ASSERT_FALSE(game.Until("ScreenWin/menuButton", 5));
  ASSERT_FALSE(game.Tap("ScreenWin/menuButton"));
  game.Wait(0.2);
  EXPECT_LT(slider.alpha, 1) << "and fades out as the run is left";
  // Pressed while the return to the menu is under way; it must neither stop it nor set off a
  // second one.
  game.Back();
  game.Wait(3);
  EXPECT_EQ(game.Inspect().scene, "menu");
  ASSERT_FALSE(game.Until("ScreenMenu/newGameSecondButton", 10)) << "the won run is over";
}

TEST_F(GameJourney, ARunWonJustBeforeQuittingIsStillOverAndCountedOnceWhenContinued) {
  // Looks the record up afresh at each call, so it can be used under both Playtests without
  // keeping a pointer from the first.
  const auto completed = [] {
    return DataManager::Instance()
        .GetStatisticPlanet(verdantOrb::NamePlanet::Earth, verdantOrb::ModeGame::Default)
        ->CountCompleted;
  };
  {
    Playtest game(Device());
    StartNewGame(game);
    DataManager::Instance().VerdantOrbData()->WinParameter = DataManager::Instance().MainParameter() - 100000;
    ASSERT_FALSE(game.Until("ScreenWin/menuButton", 5));
    EXPECT_EQ(completed(), 1);
  }
  // Counted between the two sittings, so that the same count at the end shows that continuing
  // added nothing.
  EXPECT_EQ(Reported("WIN_GAME"), 1);
  Playtest again(Device());
  ASSERT_FALSE(again.Until("ScreenMenu/continueButton", 10));
  ASSERT_FALSE(again.Tap("ScreenMenu/continueButton"));
  ASSERT_FALSE(again.Until("DeviceAdCard/closeButton", 10));
  ASSERT_FALSE(again.Tap("DeviceAdCard/closeButton"));
  ASSERT_FALSE(again.Until("ScreenWin/menuButton", 10)) << "the run is still won";
  // Taken once the win screen is back up; three seconds would be enough for days to pass in a
  // running game.
  const int day = DataManager::Instance().LastDay();
  again.Wait(3);
  EXPECT_EQ(DataManager::Instance().LastDay(), day) << "no day after the end";
  EXPECT_EQ(again.Inspect().gameState, "Pause");
  EXPECT_EQ(completed(), 1);
  ASSERT_FALSE(again.Tap("ScreenWin/menuButton"));
  ASSERT_FALSE(again.Until("ScreenMenu/newGameSecondButton", 15));
  EXPECT_EQ(Reported("WIN_GAME"), 1) << "the end was reported when it came";
}

TEST_F(GameJourney, ALostRunRestartsTheSameModeOnce) {
  Playtest game(Device());
  StartNewGame(game);
  // Puts the lose line just above the current value, so the run is below it already and the next
  // days can end it.
  DataManager::Instance().VerdantOrbData()->LoseParameter = DataManager::Instance().MainParameter() + 1;
  ASSERT_FALSE(game.Until("ScreenLose/restartButtons/Default/selectModeButton", 5));
  EXPECT_TRUE(game.WhyNotTappable("ScreenLose/restartButtons/GodMode/selectModeButton"));
  ASSERT_FALSE(game.Tap("ScreenLose/restartButtons/Default/selectModeButton"));
  // The result is left unchecked, as the tap may be refused or have no effect; what counts is that
  // the game scene comes up further down.
  game.Tap("ScreenLose/menuButton");  // too late: the restart is under way
  game.Wait(3);                       // The popup holds, shrinks, and the scene changes.
  ASSERT_FALSE(game.Until("DeviceAdCard/closeButton", 10)) << "a later entry opens with an interstitial";
  ASSERT_FALSE(game.Tap("DeviceAdCard/closeButton"));
  const auto failure = game.Until("ScreenModificators/Mod1/upgradeButton", 15);
  ASSERT_FALSE(failure) << *failure << " in " << testing::PrintToString(game.Inspect().screens);
  EXPECT_EQ(game.Inspect().scene, "game");
  EXPECT_LT(DataManager::Instance().LastDay(), 5) << "a new run, a few seconds old";
  // The old run had its lose line above the value, so finding it below shows that the new run did
  // not take over the altered number.
  EXPECT_LT(DataManager::Instance().VerdantOrbData()->LoseParameter, DataManager::Instance().MainParameter());
  EXPECT_EQ(DataManager::Instance().VerdantOrbData()->ModeGame, verdantOrb::ModeGame::Default);
}

TEST(WheelStop, TheWindowsAboutZeroNarrowByTheirDrawsAndTheOneAboveZeroEmptiesFrom22) {
  using verdantOrb::ScreenFortuneWheel;
  struct Case {
    float z, angleOne, angleTwo;
    bool stops;
  };
  // Above zero the rows fit a window from 0 to 22 less the second angle, ends left out: with 10, 5
  // stops while 12 and 0 do not, and with 22 not even 1 does. Below zero they fit an upper end of
  // 360 less the first angle: with 19 that is 341, so 340 stops and 342 does not. At 350 with 5
  // the wheel stops although the second angle is 39, so an emptied upper window leaves the lower
  // one alone.
  for (const Case& row : {Case{340, 0, 10, true}, Case{340, 19, 10, true}, Case{342, 19, 10, false},
                          Case{337, 0, 10, false}, Case{5, 0, 10, true}, Case{12, 0, 10, false},
                          Case{0, 0, 10, false}, Case{1, 0, 22, false}, Case{350, 5, 39, true}}) {
    EXPECT_EQ(ScreenFortuneWheel::IsInStopWindow(row.z, row.angleOne, row.angleTwo), row.stops)
        << row.z << " " << row.angleOne << " " << row.angleTwo;
  }
}

}  // namespace
