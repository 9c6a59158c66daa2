/*
 * Checks the simulation one day at a time: GenerateDay works out growth and decline, moves the
 * main value and the layers, and stores the day as the last one. A test fills in mode first,
 * because Start passes it on to the run, the modificators and the model. The expected numbers
 * build on a main value of 1,000, a base growth of 10 and a base decline of 4. Game events are
 * replaced by a fake, so that their start depends on the model's conditions.
 */
#include <gmock/gmock.h>

#include "RulesFixture.h"
#include "simulation/ecology/VerdantController.h"
#include "simulation/ecology/WeightedPick.h"
#include "simulation/modificators/ModificatorsController.h"

namespace verdantOrb::testing_rules {
namespace {

using ::testing::ElementsAre;

/// A game event of the test's own, counting what the day step asks of it.
class FakeGameEvent : public EventGameParameter {
 public:
  FakeGameEvent(EventGameType type, float chance) : type(type), chance(chance) {}
  EventGameType Type() const override { return type; }
  float GetChance() const override { return chance; }
  // Always willing to start and never to stop, so whether it runs is decided by the stored day and
  // time alone.
  bool NeedToActivate(DayInfoParameters&) override { return true; }
  bool NeedToDeactivate(DayInfoParameters&) override { return false; }
  // A growth of 1 on a day without base modificators is proof that this ran exactly once.
  void EveryDayEffect(DayInfoParameters& day) override { day.GrowthParameter += 1; }
  void Prepare(DayInfoParameters&) override {}
  bool IsActive() const override { return isActive; }
  void DisplayInfo() override {}
  void Activate() override { isActive = true; }

  EventGameType type;
  float chance;
  bool isActive = false;
};

struct FakeGameEventConfig : EventGameConfig {
  FakeGameEventConfig(EventGameType type, float chance) : type(type), chance(chance) {}
  // Makes a new, inactive event on each call; the config itself holds no running state.
  std::unique_ptr<EventGameParameter> CreateEvent() const override {
    return std::make_unique<FakeGameEvent>(type, chance);
  }
  EventGameType type;
  float chance;
};

class DayStepTest : public RulesFixture {
 protected:
  // Call it once mode is complete: configs added later take effect only through another Init, as
  // the layer test below does.
  VerdantController& Start() {
    StartRun();
    modificators.Init(mode.BaseModificatorConfigs);
    model.Init(mode);
    return model;
  }

  ModificatorsController& modificators = Spawn<ModificatorsController>();
  VerdantController& model = Spawn<VerdantController>();
};

// The factors add up before they scale the bases: growth (0.5 + 1) x 10 = 15, decline (0.25 +
// 0.25) x 4 = 2, and so the main value is 1,000 + 15 - 2 = 1,013.
TEST_F(DayStepTest, BaseModificatorsScaleTheBasesAndTheMainValueMovesByTheirDifference) {
  mode.BaseModificatorConfigs = {BaseMod(ModificatorType::Mod1, 0.5f, 0.25f),
                                 BaseMod(ModificatorType::Mod2, 1, 0.25f)};
  Start();
  const auto day = model.GenerateDay();
  EXPECT_EQ(day->id, 1);
  EXPECT_FLOAT_EQ(day->KoefGrowthMod, 1.5f);
  EXPECT_FLOAT_EQ(day->GrowthParameter, 15);
  EXPECT_FLOAT_EQ(day->RecessionParameter, 2);
  EXPECT_FLOAT_EQ(day->MainParameter, 1013);
  // Compares pointers: the day returned is the stored object itself, not a copy of it.
  EXPECT_EQ(store.LastDayInfo(), day);
  EXPECT_EQ(store.LastDay(), 1);
}

// With no modificators the factors are 0, not 1, so the bases do not come through unscaled.
TEST_F(DayStepTest, WithoutBaseModificatorsADayHasNoGrowthOrDecline) {
  Start();
  const auto day = model.GenerateDay();
  EXPECT_EQ(day->GrowthParameter, 0);
  EXPECT_EQ(day->RecessionParameter, 0);
  EXPECT_EQ(day->MainParameter, 1000);
}

TEST_F(DayStepTest, OnlyADayOfNetDeclineChangesALayer) {
  mode.KoefLowInfoLayerPlanet = InfoLayer(0.5f, 0.5f, 0.5f, 0.5f);
  mode.BaseModificatorConfigs = {BaseMod(ModificatorType::Mod1, 0.4f, 1)};  // growth 4, decline 4
  Start();
  model.GenerateDay();
  const InfoLayer& layers = *store.LastDayInfo()->InfoLayerPlanet;
  EXPECT_THAT((std::vector{layers.LayerGround, layers.LayerWater, layers.LayerAir, layers.LayerClouds}),
              ElementsAre(0.5f, 0.5f, 0.5f, 0.5f));

  mode.BaseModificatorConfigs = {BaseMod(ModificatorType::Mod2, 0.1f, 1)};
  // The modificators take their configs through an Init of their own, so both controllers are set
  // up again. Growth is now 1 against a decline of 4, a net loss.
  model.Init(mode);
  modificators.Init(mode.BaseModificatorConfigs);
  model.GenerateDay();
  // Read through the reference taken after the first day, so the check relies on both days sharing
  // one layer object. Which layer drops from 0.5 to 0.25 is left open, hence the counts below.
  const std::vector changed{layers.LayerGround, layers.LayerWater, layers.LayerAir, layers.LayerClouds};
  EXPECT_EQ(std::ranges::count(changed, 0.25f), 1);
  EXPECT_EQ(std::ranges::count(changed, 0.5f), 3);
}

TEST_F(DayStepTest, StoppedDeclineIsStoredAndCountedButLowersNothing) {
  mode.BaseModificatorConfigs = {BaseMod(ModificatorType::Mod1, 0.1f, 5)};  // growth 1, decline 20
  // Factors of 0 would wipe out a layer on a day of net decline, so a ground layer still at 0.5
  // shows that none was touched.
  mode.KoefLowInfoLayerPlanet = InfoLayer(0, 0, 0, 0);
  Start();
  model.ActivateStopRecession(true);
  const auto day = model.GenerateDay();
  EXPECT_FLOAT_EQ(day->RecessionParameter, 20);
  // 1,000 + 1; had the decline of 20 been taken off, it would be 981.
  EXPECT_FLOAT_EQ(day->MainParameter, 1001);
  EXPECT_EQ(day->InfoLayerPlanet->LayerGround, 0.5f);
  ASSERT_EQ(store.VerdantOrbData()->LastGrowthTenDays.size(), 1u);
  // The entry's Growth holds the day's decline of 20, not its growth of 1, even while decline is
  // stopped.
  EXPECT_FLOAT_EQ(store.VerdantOrbData()->LastGrowthTenDays[0]->Growth, 20);
  EXPECT_EQ(AsFloat(store.GetValueParameter(ParameterType::Decline)), 0);
}

// On day 1 growth is still 10 while its base already rises to 15; day 2 is the first to grow by
// the new base.
TEST_F(DayStepTest, AFinalModificatorChangesTheBaseFromTheNextDay) {
  mode.BaseModificatorConfigs = {BaseMod(ModificatorType::Mod1, 1, 0.25f)};  // growth 10, decline 1
  auto boost = std::make_shared<GrowthModConfig>();
  boost->Conditions = {{ParameterType::Growth, ParameterType::Decline, TypeChangeEnum::Add, 100, 1.5f}};
  mode.FinalModificatorConfigs = {boost};
  Start();
  const auto first = model.GenerateDay();
  EXPECT_FLOAT_EQ(first->GrowthParameter, 10);
  EXPECT_FLOAT_EQ(first->GrowthParameterBase, 15);
  EXPECT_FLOAT_EQ(model.GenerateDay()->GrowthParameter, 15);
}

TEST_F(DayStepTest, TheRestrictionAddsItsBandsDeclineAndHoldsTheLayers) {
  auto restriction = std::make_shared<RestrictionModConfig>();
  // The layers start at 0.5 and are brought to the nearest limit: ground up to 0.6, water down to
  // 0.2, air up to 0.6.
  ChangeInfoLayerModificator band{0.6f, 0.9f, 0, 0.2f, 0.6f, 1, 0.6f, 1};
  // The start value 1,000 is 50 % of the range: the first band is open at 50 and is skipped.
  restriction->Conditions = {{0, 50, 100, {}}, {40, 60, 7, band}};
  mode.RestrictionModificatorConfig = restriction;
  Start();
  const auto day = model.GenerateDay();
  EXPECT_FLOAT_EQ(day->RecessionParameter, 7);
  EXPECT_FLOAT_EQ(day->MainParameter, 993);
  EXPECT_EQ(day->InfoLayerPlanet->LayerGround, 0.6f);
  EXPECT_EQ(day->InfoLayerPlanet->LayerWater, 0.2f);
  EXPECT_EQ(day->InfoLayerPlanet->LayerAir, 0.6f);
}

TEST_F(DayStepTest, AGameEventStartsOnlyAfterItsDayAndTime) {
  // A chance of 0 does not keep a lone candidate from starting.
  mode.EventGameConfigs = {std::make_shared<FakeGameEventConfig>(EventGameType::EventGame1, 0)};
  store.SetConditionGameEventStart(-1, 1);
  model.secondNextGameEvent = 3600;
  // The upper bound is not drawn, so the wait is 5 days: a start on day 2 allows the next from day
  // 2 + 5 = 7.
  model.dayMinNextGameEvent = 5;
  model.dayMaxNextGameEvent = 6;
  Start();
  EXPECT_TRUE(model.GenerateDay()->EventGameActivated.empty());  // day 1 equals the stored day
  const auto second = model.GenerateDay();
  EXPECT_THAT(second->EventGameActivated, ElementsAre(EventGameType::EventGame1));
  EXPECT_FLOAT_EQ(second->GrowthParameter, 1);  // its daily effect ran
  EXPECT_EQ(store.VerdantOrbData()->EventGameConditionStart->IdDayCanStart, 7);
}

TEST_F(DayStepTest, TheDrawScalesTheChancesToAHundred) {
  std::vector<CalculateEventGame> rows{{0, 1}, {1, 3}};
  // Weights 1 and 3 become 25 and 75, with running totals of 25 and 100. A draw of 0.25 lands
  // exactly on the first total and still picks row 0; 0.2501 goes past it to row 1. The results
  // are written into the rows themselves.
  EXPECT_EQ(PickWeighted(rows, 0.25f), 0u);
  EXPECT_FLOAT_EQ(rows[0].originalChance, 25);
  EXPECT_FLOAT_EQ(rows[1].chanceOffset, 100);
  EXPECT_EQ(PickWeighted(rows, 0.2501f), 1u);
  std::vector<CalculateEventGame> zero{{0, 0}, {1, 0}};
  // With no weight at all the pick falls on the last row instead of dividing by a sum of zero.
  EXPECT_EQ(PickWeighted(zero, 0), 1u);
}

TEST_F(DayStepTest, EveryFourteenthDayIsReportedAndEveryDayCountsItsLayers) {
  Start();
  std::vector<int> reported;
  int clearWater = 0;
  model.onDayReport.Connect(model, [&](const DayReport& report) { reported.push_back(report.day); });
  model.onStatistic.Connect(
      model, [&](StatisticValues statistic) { clearWater += statistic == StatisticValues::ClearWater; });
  // Set after Start on the stored day. Without growth or decline no layer changes, so the water
  // stays at 0 and each of the 28 days counts once.
  store.LastDayInfo()->InfoLayerPlanet->LayerWater = 0;
  for (int i = 0; i < 28; ++i) model.GenerateDay();
  EXPECT_THAT(reported, ElementsAre(14, 28));
  EXPECT_EQ(clearWater, 28);
}

}  // namespace
}  // namespace verdantOrb::testing_rules
