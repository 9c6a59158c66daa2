#include <gmock/gmock.h>

#include "RulesFixture.h"
#include "simulation/clock/ClickerController.h"
#include "simulation/ecology/VerdantController.h"
#include "simulation/modificators/ModificatorsController.h"

namespace verdantOrb::testing_rules {
namespace {

class DayClockTest : public RulesFixture {
 protected:
  /// Growth 100 a day and no decline.
  void Start() {
    mode.BaseModificatorConfigs = {BaseMod(ModificatorType::Mod1, 10, 0)};
    StartRun();
    modificators.Init(mode.BaseModificatorConfigs);
    model.Init(mode);
    clicker.SetModel(model);
    clicker.onRunWon.Connect(clicker, [this] { ++wins; });
    clicker.onRunLost.Connect(clicker, [this] { ++losses; });
    clicker.Init(1, 1);
    game.SetStateGame(StateGameEnum::Game);
  }

  ModificatorsController& modificators = Spawn<ModificatorsController>();
  VerdantController& model = Spawn<VerdantController>();
  ClickerController& clicker = Spawn<ClickerController>();
  int wins = 0;
  int losses = 0;
};

TEST_F(DayClockTest, OneDayPassesPerPeriodWhileTheGameRuns) {
  Start();
  RunSeconds(3.1);
  EXPECT_EQ(store.LastDay(), 3);
  game.SetStateGame(StateGameEnum::Pause);
  RunSeconds(2);
  EXPECT_EQ(store.LastDay(), 3);
  // The state comes back as something else stops the time, as an ad that comes as a popup closes does:
  // the cycle that waited for the state waits for the time too.
  game.SetStateGame(StateGameEnum::Game);
  engine::Clock().SetTimeScale(0);
  RunSeconds(3);
  EXPECT_EQ(store.LastDay(), 3);
  clicker.Click();  // a tap still makes a day
  EXPECT_EQ(store.LastDay(), 4);
  engine::Clock().SetTimeScale(1);
  RunFrames(2);
  EXPECT_EQ(store.LastDay(), 5);
}

TEST_F(DayClockTest, TheThresholdsEndTheRunEitherWayRound) {
  struct Case {
    float win;
    float lose;
    float main;
    int wins;
    int losses;
  };
  const Case cases[] = {{2000, 0, 2000, 1, 0}, {2000, 0, 0, 0, 1},    {2000, 0, 1999, 0, 0},
                        {0, 2000, 0, 1, 0},    {0, 2000, 2000, 0, 1}, {0, 2000, 1, 0, 0}};
  for (const auto& c : cases) {
    ClickerController& fresh = Spawn<ClickerController>();
    int won = 0;
    int lost = 0;
    fresh.onRunWon.Connect(fresh, [&] { ++won; });
    fresh.onRunLost.Connect(fresh, [&] { ++lost; });
    store.VerdantOrbData()->WinParameter = c.win;
    store.VerdantOrbData()->LoseParameter = c.lose;
    DayInfoParameters day;
    day.MainParameter = c.main;
    fresh.CheckEndGame(day);
    EXPECT_EQ(won, c.wins) << c.win << " " << c.lose << " " << c.main;
    EXPECT_EQ(lost, c.losses) << c.win << " " << c.lose << " " << c.main;
  }
}

TEST_F(DayClockTest, ARunEndsOnceWhateverComesAfter) {
  Start();
  clicker.ChangeMainParameter(1000);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(game.CurrentStateGame, StateGameEnum::Pause);
  EXPECT_EQ(store.GetStatisticPlanet(NamePlanet::Earth, ModeGame::Default)->CountCompleted, 1);

  clicker.ChangeMainParameter(5);  // a late hit still lands
  EXPECT_FLOAT_EQ(store.MainParameter(), 2005);
  game.SetStateGame(StateGameEnum::Game);  // a closing popup restores the state it found
  RunSeconds(3);
  clicker.Click();
  EXPECT_EQ(store.LastDay(), 0);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(store.GetStatisticPlanet(NamePlanet::Earth, ModeGame::Default)->CountCompleted, 1);
}

}  // namespace
}  // namespace verdantOrb::testing_rules
