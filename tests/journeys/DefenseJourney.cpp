// The planet's defences as a player meets them: stages and parts that advance with the days and are still
// there after a restart, the shield rising in its window and falling after it, the satellites, and the
// defence popup opened from the top bar.
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "engine/render/SceneView.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Image.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "planet/view/Planet3D.h"
#include "playtest/Playtest.h"

namespace {

using playtest::Playtest;
using verdantOrb::DataManager;
using verdantOrb::PartDefenseEnum;
using verdantOrb::Planet3D;
using verdantOrb::StateDefenseEnum;

// The tests change the saved stage through DataManager to skip hundreds of days, then let the
// running game react and compare the saved state with what the planet and the widgets show.
class DefenseJourney : public journeys::ConsentedDevice {
 protected:
  // The first daily bonus has to be claimed before anything else, because its popup holds the game
  // in pause. The top bar's button then shows that the game screen is up.
  static void StartNewGame(Playtest& game) {
    ChooseDefaultMode(game);
    ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
    ASSERT_FALSE(game.Until("ScreenTopBar/infoDefenseButton", 10));
  }

  static void Continue(Playtest& game) {
    ContinueRun(game);
    ASSERT_FALSE(game.Until("ScreenTopBar/infoDefenseButton", 10));
  }

  /// Opens the defence popup from the top bar and waits until it has grown in.
  static void OpenDefencePopup(Playtest& game) {
    ASSERT_FALSE(game.Tap("ScreenTopBar/infoDefenseButton"));
    ASSERT_FALSE(game.Until("ScreenInfoDefense/secondCloseButton", 2));
    game.Wait(0.5);
  }

  static bool IsShown(Playtest& game, const std::string& name) {
    const auto widgets = game.Inspect().widgets;
    return std::ranges::any_of(widgets, [&](const auto& widget) { return widget.name == name; });
  }

  /// What `state` finds wrong with the defence widgets and the popup.
  static std::vector<std::string> DefenceProblems(Playtest& game) {
    // Only problems of the two defence screens are kept, so a fault in some other widget does not
    // fail these tests.
    std::vector<std::string> found;
    for (const std::string& problem : game.Inspect().problems) {
      if (problem.starts_with("ScreenInfoDefense") || problem.starts_with("ScreenTopBar"))
        found.push_back(problem);
    }
    return found;
  }

  // The data is looked up on every call, so a value read after a wait is the current one. It needs
  // a running game whose profile is loaded.
  static const verdantOrb::DefenseStateData& Saved() {
    return *DataManager::Instance().VerdantOrbData()->DefenseStateData;
  }
  static std::pair<StateDefenseEnum, PartDefenseEnum> Stage() {
    return {Saved().StateDefense, Saved().PartNextDefense};
  }
  /// Lets the days run until the current part has `days` left to go, then one day more.
  static void EndPartSoon(Playtest& game, int partDays) {
    // The part's start day is moved back instead of playing the days out. On day 10 with a part of
    // 150 days the start becomes 10 - 150 + 1 = -139, so 149 days count as gone and one is left.
    // The wait after it lets that last day pass.
    DataManager& store = DataManager::Instance();
    store.SetPartStateDefense(store.LastDay() - partDays + 1, Saved().StateDefense, Saved().PartNextDefense);
    game.Wait(2.5);
  }
  // There must be a planet in a loaded scene, for the pointer is not checked. Call it after the
  // game has been entered, not from the menu.
  static Planet3D& ThePlanet() { return *engine::Scenes().FindFirst<Planet3D>(); }
  // The planet's list also holds satellites that are switched off, so its length is not the number
  // the player sees.
  static int ShownSatellites() {
    const auto& satellites = ThePlanet().SatelliteList();
    return static_cast<int>(
        std::ranges::count_if(satellites, [](const auto* s) { return s->node.IsActiveSelf(); }));
  }
};

TEST_F(DefenseJourney, TheStagesAdvanceWithTheDaysAndGoOnAfterARestart) {
  {
    Playtest game(Device());
    StartNewGame(game);
    EXPECT_EQ(Stage(), std::make_pair(StateDefenseEnum::Basic, PartDefenseEnum::One));
    EXPECT_EQ(ShownSatellites(), 1);
    // The first part lasts 150 days. The days already gone are subtracted because the run may have
    // moved on since its start.
    const int left = 150 - (DataManager::Instance().LastDay() - Saved().DayStart);
    EXPECT_EQ(TextOf(game, "ScreenTopBar/countDayText"), std::to_string(left) + " d");

    // The lengths given here must match the parts being ended: 150, 200 and 250 days for the three
    // parts of the first stage. Each of them brings one satellite up to three, and the end of the
    // third starts the shield stage.
    EndPartSoon(game, 150);
    EXPECT_EQ(Stage(), std::make_pair(StateDefenseEnum::Basic, PartDefenseEnum::Two));
    EXPECT_EQ(ShownSatellites(), 2);
    EndPartSoon(game, 200);
    EXPECT_EQ(ShownSatellites(), 3);
    EndPartSoon(game, 250);
    EXPECT_EQ(Stage(), std::make_pair(StateDefenseEnum::Shield, PartDefenseEnum::One));
    EXPECT_EQ(ShownSatellites(), 3) << "the shield stage keeps the satellites";
    const auto* startImage = dynamic_cast<engine::Image*>(game.Find("ScreenTopBar/startImage"));
    ASSERT_NE(startImage, nullptr);
    EXPECT_EQ(startImage->Picture(), "art/defence/shield.svg");
    EXPECT_TRUE(IsShown(game, "ScreenTopBar/shieldInfoUi"))
        << "the shield widget shows from the stage's first day";
    EXPECT_THAT(DefenceProblems(game), testing::IsEmpty());
  }
  // The first game has ended with its scope, so stage and satellites can only come from the saved
  // profile now.
  Playtest again(Device());
  Continue(again);
  EXPECT_EQ(Stage().first, StateDefenseEnum::Shield);
  EXPECT_EQ(ShownSatellites(), 3);
  EXPECT_TRUE(IsShown(again, "ScreenTopBar/shieldInfoUi"));
  OpenDefencePopup(again);
  EXPECT_EQ(TextOf(again, "ScreenInfoDefense/titleStateText"), "Stage 2");
  EXPECT_EQ(TextOf(again, "ScreenInfoDefense/titleText"), "Shield");
}

TEST_F(DefenseJourney, WhatIsInSpaceIsNotDrawnOverTheReadouts) {
  Playtest game(Device());
  StartNewGame(game);
  game.Wait(1);
  auto* view = engine::SceneView::Topmost();
  ASSERT_NE(view, nullptr);
  // The planet drawn elsewhere for one frame: how much of a square about a point it changes.
  const auto changed = [&](engine::Vec2 centre, engine::Vec2 point) {
    // Both pictures are taken without a wait between them, so that the moved camera is what makes
    // them differ and not the running game.
    const engine::Bitmap before = game.Pixels();
    const engine::Vec2 kept = view->camera.focus;
    view->camera.focus = centre;
    const engine::Bitmap after = game.Pixels();
    Shoot(game, "space-moved-" + std::to_string(static_cast<int>(centre.y)) + ".png");
    // The focus is put back before counting, so the next call starts from the same picture as this
    // one.
    view->camera.focus = kept;
    // The square is 24 pixels wide and high, 576 in all. One colour channel is compared, and a
    // difference of up to 24 does not count, which leaves out faint changes.
    int count = 0;
    for (int y = static_cast<int>(point.y) - 12; y < static_cast<int>(point.y) + 12; ++y) {
      for (int x = static_cast<int>(point.x) - 12; x < static_cast<int>(point.x) + 12; ++x)
        count += std::abs(before.At(x, y)[1] - after.At(x, y)[1]) > 24;
    }
    return count;
  };
  // The planet is moved right behind the readouts here. A single changed pixel would mean that it
  // is drawn over them.
  EXPECT_EQ(changed({270, 60}, {330, 100}), 0) << "space shows over the readouts of growth and decline";
  // This is the counter-check: without it the test would also pass if moving the camera changed
  // nothing anywhere.
  EXPECT_GT(changed({470, 352}, {470, 300}), 0) << "below them it shows";
}

TEST_F(DefenseJourney, TheShieldRisesInItsWindowAndFallsAfterIt) {
  {
    Playtest game(Device());
    StartNewGame(game);
  }
  // The first game only served to save a run. This one stops at the menu, so the stage and the
  // window are in the data before the game scene reads them.
  Playtest again(Device());
  ASSERT_FALSE(again.Until("ScreenMenu/continueButton", 10));
  // The run is in the shield stage, with a window of two days three days ahead.
  DataManager& store = DataManager::Instance();
  store.SetPartStateDefense(store.LastDay(), StateDefenseEnum::Shield, PartDefenseEnum::One);
  const int start = store.LastDay() + 3;
  // The second argument is the number of days after the start that still belong to the window:
  // with 1 it covers start and start + 1, two days.
  store.SetShieldData(start, 1);
  Continue(again);
  Planet3D& planet = ThePlanet();
  EXPECT_EQ(ShownSatellites(), 3);
  EXPECT_FALSE(planet.isShield);
  while (store.LastDay() < start) again.Wait(0.25);
  again.Wait(0.5);
  EXPECT_TRUE(planet.IsActiveShield());
  EXPECT_TRUE(planet.shieldTransform.IsActiveSelf());
  // Half a second after the window opens the shield must have reached its full size, so the
  // growing has to be over by then.
  EXPECT_EQ(planet.shieldTransform.scale, planet.needShieldSize);
  // The last day counts in full: on the first day of the window this gives 2, on the second 1.
  EXPECT_EQ(TextOf(again, "ScreenTopBar/shieldInfoUi/valueText"),
            std::to_string(start + 1 - store.LastDay() + 1) + " d")
      << "the days the shield stays up, with their unit";
  while (store.LastDay() <= start + 1) again.Wait(0.25);
  again.Wait(0.5);
  EXPECT_FALSE(planet.isShield);
  EXPECT_FALSE(planet.shieldTransform.IsActiveSelf()) << "down a fifth of a second after its window";
  // With the window over, the same widget goes back from days to a percentage.
  EXPECT_THAT(TextOf(again, "ScreenTopBar/shieldInfoUi/valueText"), testing::EndsWith("%"));
}

TEST_F(DefenseJourney, InTheFinalStageTheBarSaysAllIsUpAndTheRocketChipCountsTheRocketsInRange) {
  {
    Playtest game(Device());
    StartNewGame(game);
  }
  Playtest again(Device());
  ASSERT_FALSE(again.Until("ScreenMenu/continueButton", 10));
  DataManager& store = DataManager::Instance();
  // The second part of plant protection is the last step there is, so no countdown to a next stage
  // is left to show. The stage is set at the menu, before the run is entered.
  store.SetPartStateDefense(store.LastDay(), StateDefenseEnum::PlantProtection, PartDefenseEnum::Two);
  Continue(again);
  EXPECT_TRUE(IsShown(again, "ScreenTopBar/hideText"));
  EXPECT_FALSE(IsShown(again, "ScreenTopBar/countDayText"));
  EXPECT_TRUE(IsShown(again, "ScreenTopBar/plantProtectionInfoUi"));
  EXPECT_FALSE(IsShown(again, "ScreenTopBar/rocketInfoUi")) << "no rocket in range yet";

  Planet3D& planet = ThePlanet();
  planet.StartRocket(4);
  // The rocket does not appear at once, so it is polled for up to 60 steps of 0.05 s, 3 seconds.
  // The short steps also catch it while it is still in range, before the chip is read.
  for (int i = 0; i < 60 && planet.RocketList().empty(); ++i) again.Wait(0.05);
  ASSERT_EQ(planet.RocketList().size(), 1u);
  EXPECT_EQ(TextOf(again, "ScreenTopBar/rocketInfoUi/valueText"), "1");
  // It gets up to 6 seconds to leave. The extra tenth of a second lets the widget follow the
  // emptied list.
  for (int i = 0; i < 120 && !planet.RocketList().empty(); ++i) again.Wait(0.05);
  again.Wait(0.1);
  EXPECT_FALSE(IsShown(again, "ScreenTopBar/rocketInfoUi")) << "hidden once the last one has left";

  OpenDefencePopup(again);
  EXPECT_EQ(TextOf(again, "ScreenInfoDefense/infoNextStateText"), "Every defence is in force");
  EXPECT_EQ(TextOf(again, "ScreenInfoDefense/titleText"), "Plant protection");
  EXPECT_THAT(DefenceProblems(again), testing::IsEmpty());
}

TEST_F(DefenseJourney, TheRaisedShieldStopsAShotAndTheGunSeedsNothing) {
  Playtest game(Device());
  StartNewGame(game);
  ASSERT_FALSE(game.Until("ScreenBottomBar/ButtonModeDestroyer", 10));
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonModeDestroyer"));
  ASSERT_FALSE(game.Until("ScreenModeDestroyer/fireButton", 3));
  // The shield is raised by hand, since a fresh run is still in its first stage. The half second
  // lets it grow before the shot.
  ThePlanet().StartShield();
  game.Wait(0.5);
  DataManager& store = DataManager::Instance();
  // The bullets are added before the count is taken, so exactly one less afterwards proves that a
  // shot was fired and that the next check is not passed by a gun that did nothing.
  store.AddBullet(5);
  const int bullets = store.Bullet();
  const float main = store.MainParameter();
  ASSERT_FALSE(game.Tap("ScreenModeDestroyer/fireButton"));
  game.Wait(1.5);
  EXPECT_EQ(store.Bullet(), bullets - 1) << "the shot was fired";
  // The value may fall, because days go by during the wait, but a hit on the planet would have
  // raised it.
  EXPECT_LE(store.MainParameter(), main) << "and met the shield: a day's decline, no seeded people";
}

TEST_F(DefenseJourney, TheDefencePopupOpensFromTheTopBarWithARowPerStage) {
  Playtest game(Device());
  StartNewGame(game);
  OpenDefencePopup(game);
  EXPECT_EQ(game.Inspect().gameState, "Pause");
  for (const char* row : {"Basic", "Shield", "Rocket", "PlantProtection"}) {
    EXPECT_TRUE(IsShown(game, std::string("ScreenInfoDefense/") + row + "/selectStateButton")) << row;
  }
  EXPECT_EQ(TextOf(game, "ScreenInfoDefense/titleText"), "Satellites");
  EXPECT_THAT(TextOf(game, "ScreenInfoDefense/infoNextStateText"), testing::StartsWith("Next stage in "));
  // The run is in the first stage, so the third row lies ahead: its number is shown, its name is
  // not. The texts are read without a wait and so have to change with the tap itself.
  ASSERT_FALSE(game.Tap("ScreenInfoDefense/Rocket/selectStateButton"));
  EXPECT_EQ(TextOf(game, "ScreenInfoDefense/titleText"), "Still asleep") << "a stage ahead keeps its secret";
  EXPECT_EQ(TextOf(game, "ScreenInfoDefense/titleStateText"), "Stage 3");
  EXPECT_THAT(DefenceProblems(game), testing::IsEmpty());
  ASSERT_FALSE(game.Tap("ScreenInfoDefense/secondCloseButton"));
  game.Wait(0.5);
  EXPECT_EQ(game.Inspect().gameState, "Game");
}

TEST_F(DefenseJourney, TheDefencesSpeakTheChosenLanguage) {
  Playtest game(Device());
  StartNewGame(game);
  DataManager::Instance().SetLanguage(verdantOrb::TypeLanguageEnum::German, true);
  // The wait gives the day counter in the top bar time to be written anew in the new language.
  game.Wait(1.5);
  EXPECT_THAT(TextOf(game, "ScreenTopBar/countDayText"), testing::EndsWith(" T."));
  OpenDefencePopup(game);
  EXPECT_EQ(TextOf(game, "ScreenInfoDefense/titleText"), "Satelliten");
  EXPECT_EQ(TextOf(game, "ScreenInfoDefense/titleStateText"), "Phase 1");
  EXPECT_THAT(DefenceProblems(game), testing::IsEmpty());

  // The days to the next stage take the form their number asks for.
  using verdantOrb::TypeLanguageEnum;
  // The numbers are picked for the plural rules. Russian has one form for 1 and 21, another for 3
  // and a third for 11, while English treats 21 like any other plural. German is here for its
  // dative, "in 2 Tagen".
  const struct {
    TypeLanguageEnum language;
    int days;
    const char* text;
  } cases[] = {
      {TypeLanguageEnum::German, 1, "Nächste Phase in 1 Tag"},
      {TypeLanguageEnum::German, 2, "Nächste Phase in 2 Tagen"},
      {TypeLanguageEnum::English, 1, "Next stage in 1 day"},
      {TypeLanguageEnum::English, 21, "Next stage in 21 days"},
      {TypeLanguageEnum::Russian, 1, "Следующий этап через 1 день"},
      {TypeLanguageEnum::Russian, 3, "Следующий этап через 3 дня"},
      {TypeLanguageEnum::Russian, 11, "Следующий этап через 11 дней"},
      {TypeLanguageEnum::Russian, 21, "Следующий этап через 21 день"},
  };
  DataManager& store = DataManager::Instance();
  const int length = 150;  // The first part of the first stage.
  for (const auto& [language, days, text] : cases) {
    store.SetLanguage(language, true);
    // With the start set 150 - days back, exactly that many days remain: for 21 the part began 129
    // days ago. The stage and part are passed on unchanged, since the length of 150 holds only for
    // this part.
    store.SetPartStateDefense(store.LastDay() - length + days, Saved().StateDefense, Saved().PartNextDefense);
    // The open popup is brought up to date by a direct call, so the text does not depend on a day
    // passing, which would also change the number.
    verdantOrb::VerdantGame::Instance().DefensePlanetController().UpdateInformationProgress();
    game.Wait(0.1);
    EXPECT_EQ(TextOf(game, "ScreenInfoDefense/infoNextStateText"), text);
  }
  EXPECT_THAT(DefenceProblems(game), testing::IsEmpty());
}

}  // namespace
