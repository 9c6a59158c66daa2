/*
 * Walks the main menu as a player does: starting a run, opening the settings, restarting the game
 * and quitting. Each test builds a Playtest on the fixture's device, acts by widget name, and
 * reads the outcome from Inspect, from the pixels or from DataManager. Tap, Until and
 * WhyNotTappable return a reason when something cannot be tapped and nothing when it can, so
 * EXPECT_TRUE on the last one asserts that a button is out of reach.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "journeys/ConsentedDevice.h"
#include "playtest/Playtest.h"

namespace {

using playtest::Playtest;
using testing::Contains;
using testing::Not;

class MenuJourney : public journeys::ConsentedDevice {};

TEST_F(MenuJourney, ANewRunIsChosenByModeAndReachesTheGameScene) {
  Playtest game(Device());
  ASSERT_FALSE(game.Until("ScreenMenu/newGameSecondButton", 10));
  EXPECT_TRUE(game.WhyNotTappable("ScreenMenu/continueButton")) << "a fresh device has no run to continue";
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());

  ASSERT_FALSE(game.Tap("ScreenMenu/newGameSecondButton"));
  ASSERT_FALSE(game.Until("ScreenMenu/modeDefault/selectModeButton", 2));
  ASSERT_FALSE(game.Tap("ScreenMenu/modeDefault/selectModeButton"));
  // The scene changes after the tap and not within it, so the game needs some frames before the
  // scene is read.
  game.Wait(0.5);
  EXPECT_EQ(game.Inspect().scene, "game");
  ASSERT_FALSE(game.Until("ScreenDailyBonus/getButton", 10)) << "the first daily bonus waits in the game";
  ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
  game.Wait(0.5);
  EXPECT_EQ(game.Inspect().gameState, "Game");
  EXPECT_EQ(verdantOrb::DataManager::Instance().VerdantOrbData()->ModeGame, verdantOrb::ModeGame::Default);
}

TEST_F(MenuJourney, AWideWindowHasTheSkyBesideTheCanvasAndAPopupShadesItToo) {
  playtest::Options wide = Device();
  wide.size = {1280, 720};
  Playtest game(wide);
  ASSERT_FALSE(game.Until("ScreenMenu/newGameSecondButton", 10));
  game.Wait(1);
  Shoot(game, "wide-menu.png");
  // The blue of space, not black, a good way into each margin.
  const auto blueAt = [&game](int x) {
    const engine::Bitmap picture = game.Pixels();
    int bluest = 0;
    for (int y = 0; y < picture.height; y += 8) bluest = std::max<int>(bluest, picture.At(x, y)[2]);
    return bluest;
  };
  // The two columns mirror each other, 100 pixels from either edge of the 1280.
  EXPECT_GE(blueAt(100), 20) << "the left margin is black";
  EXPECT_GE(blueAt(1180), 20) << "the right margin is black";
  ASSERT_FALSE(game.Tap("ScreenMenu/settigButton"));
  game.Wait(1);
  Shoot(game, "wide-settings.png");
  const engine::Bitmap shaded = game.Pixels();
  // Compares the margin at half height with the middle column near the top, both under the popup's
  // shade. The 8 allows for small differences in the sky: if the shade reads 12, the margin must
  // stay below 20.
  EXPECT_LT(shaded.At(100, 360)[2], shaded.At(640, 20)[2] + 8)
      << "the margins are no brighter than the shade";
}

TEST_F(MenuJourney, SettingsChangeSoundAndLanguageAndKeepThemAfterARestart) {
  {
    Playtest game(Device());
    ASSERT_FALSE(game.Until("ScreenMenu/settigButton", 10));
    ASSERT_FALSE(game.Tap("ScreenMenu/settigButton"));
    ASSERT_FALSE(game.Until("ScreenSetting/settingSoundButton", 1));
    game.Wait(0.4);  // The popup grows in, and pauses the game in the frame after it was shown.
    EXPECT_EQ(game.Inspect().gameState, "Pause");
    EXPECT_TRUE(game.WhyNotTappable("ScreenSetting/menuButton")) << "there is no run to leave from the menu";

    // The button switches between silence and 0.3, so the second tap has to bring the earlier
    // volume back.
    ASSERT_FALSE(game.Tap("ScreenSetting/settingSoundButton"));
    EXPECT_EQ(verdantOrb::DataManager::Instance().SoundValue(), 0);
    ASSERT_FALSE(game.Tap("ScreenSetting/settingSoundButton"));
    EXPECT_FLOAT_EQ(verdantOrb::DataManager::Instance().SoundValue(), 0.3f);

    ASSERT_FALSE(game.Tap("ScreenSetting/germanButton"));
    EXPECT_EQ(TextOf(game, "ScreenSetting/titleText"), "Einstellungen");
    // The privacy page opens in the language just chosen.
    ASSERT_FALSE(game.Tap("ScreenSetting/privatePolicyButton"));
    ASSERT_FALSE(game.Tap("ScreenSetting/russianButton"));
    ASSERT_FALSE(game.Tap("ScreenSetting/privatePolicyButton"));
    // ElementsAre also fixes the order and the number: one page for each tap, first German, then
    // Russian.
    EXPECT_THAT(game.Device().openedUrls, testing::ElementsAre(testing::EndsWith("/text/privacy.de.html"),
                                                               testing::EndsWith("/text/privacy.ru.html")));
    // German is chosen again so that the last choice differs from the one before it; the restart
    // below must bring back this one and not Russian.
    ASSERT_FALSE(game.Tap("ScreenSetting/germanButton"));
    ASSERT_FALSE(game.Tap("ScreenSetting/settingCloseButton"));
    game.Wait(0.5);
    EXPECT_EQ(game.Inspect().gameState, "MainMenu");
    EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenSetting")));
  }
  // The first game ended with the block above, so the language and the volume seen here had to
  // outlive it.
  Playtest again(Device());
  ASSERT_FALSE(again.Until("ScreenMenu/settigButton", 10));
  EXPECT_EQ(TextOf(again, "ScreenMenu/newGameSecondButton"), "Neues Spiel");
  EXPECT_FLOAT_EQ(verdantOrb::DataManager::Instance().SoundValue(), 0.3f);
}

TEST_F(MenuJourney, TheBackKeyAsksBeforeQuittingAndStopsTimeMeanwhile) {
  Playtest game(Device());
  ASSERT_FALSE(game.Until("ScreenMenu/settigButton", 10));
  game.Back();
  ASSERT_FALSE(game.Until("ScreenMessageExit/noButton", 1));
  // The wait goes on although the game's own time scale is 0 meanwhile; a stopped game still runs
  // its frames here.
  game.Wait(0.3);
  EXPECT_EQ(game.Inspect().timeScale, 0);
  // A second press answers the question with no: the popup goes and time runs again.
  game.Back();
  game.Wait(0.3);
  EXPECT_EQ(game.Inspect().timeScale, 1);
  EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenMessageExit")));

  // The question is asked afresh after having been dismissed, and only the yes button ends the
  // game.
  game.Back();
  ASSERT_FALSE(game.Until("ScreenMessageExit/yesButton", 1));
  game.Wait(0.4);
  ASSERT_FALSE(game.Tap("ScreenMessageExit/yesButton"));
  EXPECT_TRUE(game.HasQuit());
}

}  // namespace
