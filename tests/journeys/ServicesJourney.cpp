/*
 * Plays the game on a consented device and checks what its services leave behind: the analytics
 * log, the sign-in button with its achievements screen, the notifications, and an award the
 * service already holds. Each test builds a Playtest on the fixture's device and drives it by
 * widget names. Until and Tap give back nothing on success, so ASSERT_FALSE means that the step
 * worked. A file that a test puts into the data folder has to be written before the Playtest is
 * built, as part of the state the game starts from.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "engine/files/Files.h"
#include "engine/ui/Label.h"
#include "journeys/ConsentedDevice.h"
#include "playtest/Playtest.h"

namespace {

using playtest::Playtest;
using testing::Contains;
using testing::HasSubstr;

class ServicesJourney : public journeys::ConsentedDevice {
 protected:
  // A widget that is missing or is no label gives a text with its name, so the comparison fails
  // readably instead of a null pointer being used.
  static std::string LabelText(Playtest& game, const std::string& name) {
    auto* label = dynamic_cast<engine::Label*>(game.Find(name));
    return label ? label->Text() : "<" + name + " is missing>";
  }
};

TEST_F(ServicesJourney, ANewGameIsRecordedAfterTheSessionStart) {
  Playtest game(Device());
  ASSERT_FALSE(game.Until("ScreenMenu/newGameSecondButton", 10));
  ASSERT_FALSE(game.Tap("ScreenMenu/newGameSecondButton"));
  ASSERT_FALSE(game.Until("ScreenMenu/modeGod/selectModeButton", 2));
  ASSERT_FALSE(game.Tap("ScreenMenu/modeGod/selectModeButton"));
  game.Wait(1);
  const std::string recorded = engine::ReadFile(dataFolder.path / "analytics.jsonl").value_or("");
  // Both searches stop right before the version's value, so any version matches, but the
  // properties must stand in exactly this order.
  const auto session = recorded.find(R"({"event":"START_SESSION","properties":{"APP_VERSION":)");
  const auto newGame = recorded.find(
      R"({"event":"NEW_GAME","properties":{"PLANET":"Earth","MODE_GAME":"GodMode","APP_VERSION":)");
  ASSERT_NE(session, std::string::npos) << recorded;
  ASSERT_NE(newGame, std::string::npos) << recorded;
  EXPECT_LT(session, newGame);
  EXPECT_THAT(recorded, testing::Not(HasSubstr("placeholder"))) << "the key is never recorded";
}

TEST_F(ServicesJourney, SigningInRenamesTheButtonWhichThenOpensTheAchievementsAndSurvivesARestart) {
  {
    // The block ends the first game before the second one is built on the same data.
    Playtest game(Device());
    // The label is read this early because it has already changed by the time the button can be
    // tapped.
    game.Wait(0.1);
    EXPECT_EQ(LabelText(game, "ScreenMenu/singInServiceButton/label"), "Sign in");
    ASSERT_FALSE(game.Until("ScreenMenu/singInServiceButton", 10));
    EXPECT_EQ(LabelText(game, "ScreenMenu/singInServiceButton/label"), "Awards");

    ASSERT_FALSE(game.Tap("ScreenMenu/singInServiceButton"));
    ASSERT_FALSE(game.Until("ScreenServiceAchievements", 2));
    game.Wait(0.5);
    EXPECT_EQ(LabelText(game, "ScreenServiceAchievements/summaryText"), "0 of 56 earned");
    EXPECT_EQ(LabelText(game, "ScreenServiceAchievements/Shoot10/progressText"), "0/10");
    EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
    if (const char* folder = std::getenv("VERDANT_SHOTS")) {
      EXPECT_FALSE(game.Shot(std::filesystem::path(folder) / "achievements.png"));
    }
    ASSERT_FALSE(game.Tap("ScreenServiceAchievements/closeButton"));
    game.Wait(0.5);
    EXPECT_THAT(game.Inspect().screens, testing::Not(Contains("ScreenServiceAchievements")));
  }
  Playtest again(Device());
  ASSERT_FALSE(again.Until("ScreenMenu/singInServiceButton", 10));
  EXPECT_EQ(LabelText(again, "ScreenMenu/singInServiceButton/label"), "Awards") << "signed in silently";
  EXPECT_THAT(engine::ReadFile(dataFolder.path / "notifications.json").value_or(""),
              HasSubstr("TallowenBrinkhaven"));
}

TEST_F(ServicesJourney, ASignInAnsweredAfterTheMenuIsGoneTouchesNothing) {
  // Signed out on the service while the device has asked once: the menu offers to sign in.
  std::ofstream(dataFolder.path / "game-service.json") << R"({"hasSignedIn": false, "progress": {}})";
  Playtest game(Device());
  ASSERT_FALSE(game.Until("ScreenMenu/newGameSecondButton", 10));
  game.Wait(1);
  ASSERT_EQ(LabelText(game, "ScreenMenu/singInServiceButton/label"), "Sign in");
  // No Wait follows this tap, so the menu can be gone before the answer comes; the two seconds
  // after the choice of mode give it time to arrive.
  ASSERT_FALSE(game.Tap("ScreenMenu/singInServiceButton"));
  ASSERT_FALSE(game.Tap("ScreenMenu/newGameSecondButton"));
  ASSERT_FALSE(game.Until("ScreenMenu/modeDefault/selectModeButton", 1));
  ASSERT_FALSE(game.Tap("ScreenMenu/modeDefault/selectModeButton"));
  game.Wait(2);
  EXPECT_EQ(game.Inspect().scene, "game") << "the answer came to a menu that is gone, and nothing broke";
}

TEST_F(ServicesJourney, AnAwardTheServiceHoldsAsEarnedCountsAsEarnedOnceTheGameStarts) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // game starts.
  std::ofstream(dataFolder.path / "game-service.json")
      << R"({"hasSignedIn": true, "progress": {"achievement.Shoot10": 100}})";
  Playtest game(Device());
  ChooseDefaultMode(game);
  game.Wait(1);
  EXPECT_TRUE(verdantOrb::DataManager::Instance().IsGetAchievement(verdantOrb::AchievementNames::Shoot10));
}

}  // namespace
