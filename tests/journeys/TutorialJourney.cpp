#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "engine/files/Files.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "planet/view/Planet3D.h"
#include "playtest/Playtest.h"
#include "services/achievements/AchievementsController.h"

namespace {

using playtest::Playtest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using verdantOrb::DataManager;
using verdantOrb::StepTutorEnum;

/// A new player, who has seen no tip yet.
class TutorialJourney : public journeys::ConsentedDevice {
 protected:
  TutorialJourney() : ConsentedDevice(false) {}

  /// Widgets of the tip of a step.
  static std::string Tip(const std::string& step, const std::string& part) {
    return "tip_id_" + step + "/" + part;
  }

  static void StartNewRun(Playtest& game) {
    ASSERT_FALSE(game.Until("ScreenMenu/newGameSecondButton", 10));
    ASSERT_FALSE(game.Tap("ScreenMenu/newGameSecondButton"));
    ASSERT_FALSE(game.Until("ScreenMenu/modeDefault/selectModeButton", 2));
    ASSERT_FALSE(game.Tap("ScreenMenu/modeDefault/selectModeButton"));
  }

  /// Waits for the tip, lets it become closable, and presses where its step says.
  static void Close(Playtest& game, const std::string& step, const std::string& part) {
    const auto shown = game.Until(Tip(step, part), 40);
    ASSERT_FALSE(shown) << *shown;
    game.Wait(2.1);
    const auto tapped = game.Tap(Tip(step, part));
    ASSERT_FALSE(tapped) << *tapped;
    game.Wait(0.6);
    EXPECT_EQ(game.Find("tip_id_" + step), nullptr) << step << " closes";
  }

  /// The back key on the tip, as soon as it is up.
  static void CloseByBack(Playtest& game, const std::string& step) {
    ASSERT_FALSE(game.Until("tip_id_" + step, 40)) << step;
    game.Wait(0.3);
    game.Back();
    game.Wait(0.1);
    EXPECT_EQ(game.Find("tip_id_" + step), nullptr) << step << " closes at once";
    EXPECT_EQ(game.Find("ScreenMessageExit/okButton"), nullptr) << "the back key only closes the tip";
  }

  static bool IsDone(StepTutorEnum step) { return DataManager::Instance().IsCompletedTutor(step); }

  /// The opening steps are done, the daily bonus is taken, and the game runs.
  static void ExpectHandedOver(Playtest& game) {
    for (const auto step :
         {StepTutorEnum::Step1, StepTutorEnum::Step2, StepTutorEnum::Step3, StepTutorEnum::Step4}) {
      EXPECT_TRUE(IsDone(step)) << engine::NameOf(step);
    }
    ASSERT_FALSE(game.Until("ScreenDailyBonus/getButton", 3));
    ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
    game.Wait(1);
    EXPECT_EQ(game.Inspect().gameState, "Game");
  }

  /// The steps that analytics heard of, in order.
  std::vector<std::string> ReportedSteps() const {
    const std::string log = engine::ReadFile(dataFolder.path / "analytics.jsonl").value_or("");
    const std::string mark = R"("event":"TUTOR_STEP","properties":{"STEP":")";
    std::vector<std::string> steps;
    for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
      const size_t begin = at + mark.size();
      steps.push_back(log.substr(begin, log.find('"', begin) - begin));
    }
    return steps;
  }

  /// Taps the planet, hurrying the days, until the widget is there.
  static void TapPlanetUntil(Playtest& game, const std::string& name) {
    for (int tap = 0; tap < 600 && !game.Find(name); ++tap) {
      game.Tap("planet");
      game.Wait(0.05);
    }
    ASSERT_NE(game.Find(name), nullptr) << name;
  }

  /// The defences' tips, which may come up at any time once the game is handed over.
  static void CloseLaterTips(Playtest& game) {
    for (const char* step : {"Step7", "Step8", "Step9"}) {
      if (game.Find(std::string("tip_id_") + step)) {
        game.Wait(0.3);
        game.Back();
      }
    }
  }

  /// Taps the planet until the money covers the first upgrade.
  static void EarnFirstUpgrade(Playtest& game) {
    auto& upgrades = verdantOrb::VerdantGame::Instance().ModificatorsController();
    for (int tap = 0; tap < 400 && !DataManager::Instance().CheckForSpend(
                                       upgrades.GetUpgradeCost(verdantOrb::ModificatorType::Mod1));
         ++tap) {
      game.Tap("planet");
      game.Wait(0.1);
    }
  }
};

TEST_F(TutorialJourney, ANewPlayerIsShownRoundThenMakesTheFirstUpgradeEventShotAndAward) {
  Playtest game(Device());
  StartNewRun(game);

  // The opening: a story, the readouts, the upgrades, then the game is handed over.
  ASSERT_FALSE(game.Until("tip_id_Step1", 15));
  game.Wait(0.3);
  EXPECT_TRUE(game.WhyNotTappable(Tip("Step1", "dialogButton")))
      << "a fresh tip shows it cannot be closed yet";
  Shoot(game, "tip-story.png");
  EXPECT_EQ(game.Inspect().gameState, "Pause") << "no day passes while the player is shown round";
  Close(game, "Step1", "dialogButton");
  Close(game, "Step2", "dialogButton");
  ASSERT_FALSE(game.Until("tip_id_Step3", 5));
  game.Wait(2.2);
  Shoot(game, "tip-upgrades.png");
  Close(game, "Step3", "maskButton");
  EXPECT_TRUE(DataManager::Instance().GetModificatorInfo(verdantOrb::ModificatorType::Mod1)->IsUpgrade)
      << "the press on the framed price buys the first upgrade";
  ASSERT_FALSE(game.Until(Tip("Step4", "maskButton"), 3));
  Shoot(game, "tip-gun.png");
  EXPECT_THAT(game.Inspect().problems, IsEmpty());
  Close(game, "Step4", "maskButton");
  ExpectHandedOver(game);
  // Emptied as the game is handed over; the refill period that ran during the opening may add one since.
  EXPECT_LE(DataManager::Instance().Bullet(), 1) << "the gun starts filling from empty";
  // The satellites circling from the start asked for their tip while the player was shown round: it comes
  // now, after the daily bonus, not never.
  ASSERT_FALSE(game.Until("tip_id_Step7", 5));
  game.Wait(0.5);
  for (const auto& widget : game.Inspect().widgets) {
    if (widget.name != Tip("Step7", "fingerImage")) continue;
    EXPECT_GE(widget.area.min.x, 0) << "the finger is wholly on the screen";
    EXPECT_LE(widget.area.max.x, 540);
    EXPECT_GE(widget.area.min.y, 0);
  }
  Close(game, "Step7", "maskButton");
  EXPECT_THAT(game.Inspect().visibleScreens, Contains("ScreenModeDestroyer")) << "the framed gun tab opened";
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonModificators"));
  game.Wait(0.5);

  // The first upgrade.
  EarnFirstUpgrade(game);
  ASSERT_FALSE(game.Tap("ScreenModificators/Mod1/upgradeButton"));
  game.Wait(0.5);
  EXPECT_TRUE(DataManager::Instance().GetModificatorInfo(verdantOrb::ModificatorType::Mod1)->IsUpgrade);

  // Twenty days on, the events tab opens by itself with its tip; the first event is free.
  TapPlanetUntil(game, "tip_id_Step6");
  game.Wait(0.5);
  EXPECT_EQ(game.Inspect().timeScale, 0) << "no day passes under the events tip";
  Close(game, "Step6", "endShowButton");
  EXPECT_TRUE(IsDone(StepTutorEnum::Step6));
  ASSERT_FALSE(game.Until("ScreenEvents/Event1/startButton", 5));
  const int64_t money = DataManager::Instance().Money();
  ASSERT_FALSE(game.Tap("ScreenEvents/Event1/startButton"));
  game.Wait(0.5);
  EXPECT_GE(DataManager::Instance().Money(), money) << "the first start costs nothing";
  EXPECT_TRUE(IsDone(StepTutorEnum::Step11));

  // Thirty days on, the tip on tapping frames the planet.
  TapPlanetUntil(game, "tip_id_Step5");
  ASSERT_FALSE(game.Until(Tip("Step5", "maskButton"), 3));
  EXPECT_EQ(game.Find(Tip("Step5", "tipRect/continueText"))->IsActiveSelf(), false)
      << "a fresh bubble does not yet invite a press";
  game.Wait(2.1);
  EXPECT_EQ(game.Find(Tip("Step5", "tipRect/continueText"))->IsActiveSelf(), true) << "then it does";
  Shoot(game, "tip-tap.png");
  EXPECT_THAT(game.Inspect().problems, IsEmpty());
  Close(game, "Step5", "maskButton");
  EXPECT_EQ(game.Inspect().timeScale, 1) << "the paused tip gives the time back";

  // The first shot, once a charge is ready.
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonModeDestroyer"));
  ASSERT_FALSE(game.Until("ScreenModeDestroyer/fireButton", 30));
  const int shots = verdantOrb::AchievementsController::Instance().Value(verdantOrb::StatisticValues::ShootN);
  ASSERT_FALSE(game.Tap("ScreenModeDestroyer/fireButton"));
  game.Wait(1);
  EXPECT_EQ(verdantOrb::AchievementsController::Instance().Value(verdantOrb::StatisticValues::ShootN),
            shots + 1);

  // The first award: the forests planted again and again, the days hurried along by taps.
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonEvents"));
  const int64_t crystals = DataManager::Instance().HardMoney();
  for (int round = 0; round < 1500 && game.WhyNotTappable("ScreenNotificationAchievement/getRewardButton");
       ++round) {
    if (!game.WhyNotTappable("ScreenEvents/Event1/startButton")) {
      game.Tap("ScreenEvents/Event1/startButton");
    } else {
      game.Tap("planet");
    }
    CloseLaterTips(game);
  }
  ASSERT_FALSE(game.Until("ScreenNotificationAchievement/getRewardButton", 1)) << "the first award";
  game.Wait(0.5);
  ASSERT_FALSE(game.Tap("ScreenNotificationAchievement/getRewardButton"));
  game.Wait(0.5);
  EXPECT_GT(DataManager::Instance().HardMoney(), crystals);

  EXPECT_THAT(ReportedSteps(), ElementsAre("Step1", "Step2", "Step3", "Step4", "Step7", "Step6", "Step5"));
}

TEST_F(TutorialJourney, TheBackKeyClosesEachTipAndTheChainGoesOn) {
  Playtest game(Device());
  StartNewRun(game);
  for (const char* step : {"Step1", "Step2", "Step3", "Step4"}) CloseByBack(game, step);
  ExpectHandedOver(game);
  CloseByBack(game, "Step7");

  // Opening the events tab early brings its tip forward.
  DismissAward(game);
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonEvents"));
  CloseByBack(game, "Step6");
  EXPECT_TRUE(IsDone(StepTutorEnum::Step6));
  EXPECT_EQ(game.Inspect().timeScale, 1) << "the paused tip gives the time back";
  EXPECT_THAT(ReportedSteps(), IsEmpty()) << "a tip closed by the back key is not reported";
}

TEST_F(TutorialJourney, TheBackKeyPressedQuicklyOverTheOpeningTipsStillHandsTheGameOver) {
  Playtest game(Device());
  StartNewRun(game);
  ASSERT_FALSE(game.Until("tip_id_Step1", 40));
  game.Wait(0.3);
  // The second press comes while the next tip is still being made.
  for (int press = 0; press < 4; ++press) game.Back();
  for (const auto step : {StepTutorEnum::Step2, StepTutorEnum::Step3, StepTutorEnum::Step4}) {
    const std::string name(engine::NameOf(step));
    if (!IsDone(step) && !game.Until("tip_id_" + name, 3)) CloseByBack(game, name);
  }
  ExpectHandedOver(game);
}

TEST_F(TutorialJourney, QuittingAtEachOpeningStepGoesOnFromThatStep) {
  {
    Playtest game(Device());
    StartNewRun(game);
    Close(game, "Step1", "dialogButton");
    ASSERT_FALSE(game.Until(Tip("Step2", "dialogButton"), 3));
  }
  // Each start shows the step that was on screen when the player quit, and the next is up when they quit.
  const std::vector<std::pair<std::string, std::string>> steps = {
      {"Step2", "dialogButton"}, {"Step3", "maskButton"}, {"Step4", "maskButton"}};
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    Playtest game(Device());
    ContinueRun(game);
    Close(game, steps[i].first, steps[i].second);
    ASSERT_FALSE(game.Until(Tip(steps[i + 1].first, steps[i + 1].second), 3));
    EXPECT_EQ(DataManager::Instance().LastDay(), 0) << "no day passes before the game is handed over";
  }
  {
    Playtest game(Device());
    ContinueRun(game);
    Close(game, "Step4", "maskButton");
    ASSERT_FALSE(game.Until("ScreenDailyBonus/getButton", 3));
    ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
    game.Wait(0.5);
  }
  Playtest game(Device());
  ContinueRun(game);
  game.Wait(4);
  EXPECT_EQ(game.Inspect().gameState, "Game") << "the game goes on without a tip";
  EXPECT_EQ(game.Find("tip_id_Step1"), nullptr);
  EXPECT_THAT(ReportedSteps(), ElementsAre("Step1", "Step2", "Step3", "Step4"));
}

TEST_F(TutorialJourney, TheDefencesAskForTheirTipsTheFirstTimeTheyAppear) {
  FinishTutorial({StepTutorEnum::Step7, StepTutorEnum::Step8, StepTutorEnum::Step9});
  Playtest game(Device());
  ChooseDefaultMode(game);
  ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
  game.Wait(1);
  DismissAward(game);
  verdantOrb::Planet3D& planet = *verdantOrb::VerdantGame::Instance().PlanetController();

  planet.CreateSatellite(2);
  // Framed where it can be seen: it may first fly on under the news or a tab's sheet.
  ASSERT_FALSE(game.Until(Tip("Step7", "maskButton"), 30)) << "the first satellite is framed";
  EXPECT_EQ(game.Inspect().timeScale, 0) << "the game waits while the player reads";
  Shoot(game, "tip-satellite.png");
  Close(game, "Step7", "maskButton");

  planet.StartShield();
  ASSERT_FALSE(game.Until(Tip("Step8", "endShowButton"), 3));
  Shoot(game, "tip-shield.png");
  EXPECT_THAT(game.Inspect().problems, IsEmpty());
  Close(game, "Step8", "endShowButton");

  planet.ActivatePlantProtection();
  Close(game, "Step9", "endShowButton");
  EXPECT_EQ(game.Inspect().timeScale, 1);

  // A second rise of each shows nothing.
  planet.CreateSatellite(3);
  game.Wait(0.5);
  EXPECT_EQ(game.Find("tip_id_Step7"), nullptr);
  EXPECT_THAT(ReportedSteps(), ElementsAre("Step7", "Step8", "Step9"));
}

TEST_F(TutorialJourney, ATipAskedUnderAPopupComesOnlyOnceThePopupHasGone) {
  FinishTutorial({StepTutorEnum::Step8});
  Playtest game(Device());
  ChooseDefaultMode(game);
  verdantOrb::VerdantGame::Instance().PlanetController()->StartShield();
  game.Wait(0.5);
  EXPECT_EQ(game.Find("tip_id_Step8"), nullptr) << "no tip over the daily bonus";

  // The tip holds the game's time, on which the popup fades: come up while it fades, and the popup would
  // stand half gone over what the tip is about.
  ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
  ASSERT_FALSE(game.Until(Tip("Step8", "endShowButton"), 3));
  EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenDailyBonus")));
  game.Wait(1);
  EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenDailyBonus")));
  Close(game, "Step8", "endShowButton");
}

TEST_F(TutorialJourney, TheEventsTipComesOnceTheSheetOfTheTabLeftHasGone) {
  FinishTutorial({StepTutorEnum::Step6});
  Playtest game(Device());
  StartDefaultRun(game);
  DismissAward(game);
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonModeDestroyer"));
  ASSERT_FALSE(game.Until("ScreenModeDestroyer/fireButton", 3));
  // The tip stops the game's clock, on which the gun's sheet fades out: it would stand half gone across
  // the events' sheet for as long as the tip is up.
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonEvents"));
  ASSERT_FALSE(game.Until("tip_id_Step6", 3));
  game.Wait(1);
  EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenModeDestroyer")));
  EXPECT_THAT(game.Inspect().screens, Contains("ScreenEvents"));
}

TEST_F(TutorialJourney, BackInTheMenuWithCrystalsTheBonusesAreShownWithTheirTip) {
  FinishTutorial({StepTutorEnum::Step10});
  Playtest game(Device());
  ChooseDefaultMode(game);
  ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
  game.Wait(1);
  DismissAward(game);
  ASSERT_GE(DataManager::Instance().HardMoney(), 10);
  ASSERT_FALSE(game.Tap("ScreenTopBar/menuButton"));
  ASSERT_FALSE(game.Until("ScreenSetting/menuButton", 3));
  game.Wait(0.5);
  ASSERT_FALSE(game.Tap("ScreenSetting/menuButton"));
  ASSERT_FALSE(game.Until(Tip("Step10", "endShowButton"), 20)) << "the bonuses open with their tip";
  EXPECT_EQ(game.Inspect().scene, "menu");
  EXPECT_NE(game.Find("ScreenUpgradeBonus/closeButton"), nullptr);
  Shoot(game, "tip-bonuses.png");
  Close(game, "Step10", "endShowButton");
  EXPECT_TRUE(IsDone(StepTutorEnum::Step10));
}

}  // namespace
