/*
 * Follows player events, game events and event blocks over generated days. The fixture describes
 * Event1, and Start hands the configs to the run, the model and the event controller, in that
 * order. ActivateEvent places an order, GenerateDay then carries it through lead days, period and
 * end, and the hooks count what the interface would be told. Progress lives in the store's
 * records, so it survives a new Init of the model. Upgrades run on seconds instead of days.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "RulesFixture.h"
#include "simulation/ecology/VerdantController.h"
#include "simulation/events/EventController.h"
#include "simulation/events/Events.h"
#include "simulation/modificators/ModificatorsController.h"

namespace verdantOrb::testing_rules {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;

/// A level of the tests' own: `lead` days to start, a period of `days`, growth `add` a day.
DefaultModeEventLevel Level(int lvl, int lead, int days, float add) {
  DefaultModeEventLevel level;
  level.Lvl = lvl;
  level.CostStart = 10 * lvl;
  level.CostUpgrade = 100 * lvl;
  level.TimeUpgrade = 100;
  level.CostSpeedingUpgrade = 50;
  level.DayToStart = lead;
  level.CountDayEnd = days;
  level.koefM = 0;
  // The figure the tests read back as growth: a player event adds it to the day, while a game
  // event multiplies the day's growth by it.
  level.koefN = add;
  // The change for a whole period, shared out over its days: over 5 days the ground gains 0.5 / 5
  // = 0.1 a day.
  level.KoefChangeLayer = InfoLayer(0.5f, -0.25f, 0, 0);
  return level;
}

class EventsTest : public RulesFixture {
 protected:
  /// Event1 with three levels of 2 lead days and 5 days each, adding 100, 200 and 300 a day.
  EventsTest() {
    player->EventType = EventPlayerType::Event1;
    player->KeyName = "Event1_Name";
    player->IconSprite = "🌳";
    player->EventLevels = {Level(1, 2, 5, 100), Level(2, 2, 5, 200), Level(3, 2, 5, 300)};
    // Events made from this config report through the same hooks object, which is how the counters
    // connected below hear of them.
    player->hooks = hooks;
    hooks->onUpdateChip.Connect(model, [this](EventPlayerType, int days) { chipDays.push_back(days); });
    hooks->onAddChip.Connect(
        model, [this](EventPlayerType, const std::string&, int days) { added.push_back(days); });
    hooks->onEnablePlayerEffect.Connect(model, [this](EventPlayerType, const EventLevel&) { ++effectsOn; });
    hooks->onDisablePlayerEffect.Connect(model, [this](EventPlayerType) { ++effectsOff; });
  }

  // Overwrites the player configs in mode, and the game configs too when game is set. A test that
  // needs several game events therefore fills mode and runs these steps itself.
  void Start() {
    mode.EventPlayerConfigs = {player};
    if (game) mode.EventGameConfigs = {game};
    StartRun();
    model.Init(mode);
    events.SetModel(model);
    events.Init(mode.EventPlayerConfigs);
  }

  /// Generates days up to and including `last`, and tells on which the event was in force.
  std::vector<int> DaysInForceUntil(int last) {
    // Starts from the last stored day; if that day has already been reached, nothing is generated
    // and the list comes back empty.
    std::vector<int> days;
    while (store.LastDay() < last) {
      const auto day = model.GenerateDay();
      if (!day->EventPlayerActivated.empty()) days.push_back(day->id);
    }
    return days;
  }

  std::shared_ptr<DefaultPlayerEventConfig> player = std::make_shared<DefaultPlayerEventConfig>();
  std::shared_ptr<DefaultGameEventConfig> game;
  std::shared_ptr<EventHooks> hooks = std::make_shared<EventHooks>();
  VerdantController& model = Spawn<VerdantController>();
  EventController& events = Spawn<EventController>();
  std::vector<int> chipDays;
  std::vector<int> added;
  int effectsOn = 0;
  int effectsOff = 0;
};

// Halves go to the even number: 1.5 x 5 = 7.5 gives 8, but 1.5 x 3 = 4.5 gives 4. A factor of 0
// means no bonus and leaves the 5 days as they are.
TEST(EventPeriodTest, TheDurationsBonusStretchesAPeriodToTheNearestDayHalvesToEven) {
  const std::vector<std::tuple<float, int, int>> cases{
      {1.5f, 5, 8}, {1.5f, 3, 4}, {0, 5, 5}, {1, 7, 7}, {2, 3, 6}};
  for (const auto& [factor, days, length] : cases) {
    EXPECT_EQ(PeriodLength(factor, days), length) << factor << " x " << days;
  }
}

// Day 10 plus 2 lead days gives a start on day 12, and 12 + 5 = 17 is the period's end day. The
// event still acts on day 18, the day that switches it off, which makes seven days in force.
TEST_F(EventsTest, AnOrderReadOnDay10StartsOnDay12AndActsOnTheDaysOfThePeriodAndOneMore) {
  Start();
  DaysInForceUntil(9);
  // Drops what the first nine days reported, so that index 0 is day 10.
  chipDays.clear();
  model.ActivateEvent(EventPlayerType::Event1, 1);
  model.ActivateEvent(EventPlayerType::Event1, 1);  // a second order before the day changes nothing
  EXPECT_TRUE(events.IsActiveEvent(EventPlayerType::Event1));

  const auto inForce = DaysInForceUntil(20);
  const auto record = store.GetInfoActivateEvent(EventPlayerType::Event1);
  EXPECT_THAT(inForce, ElementsAre(12, 13, 14, 15, 16, 17, 18));
  EXPECT_EQ(chipDays[0], 2);           // day 10
  EXPECT_EQ(chipDays[1], 1);           // day 11
  EXPECT_THAT(added, ElementsAre(3));  // the lead days and one when the period is set
  // After the period the record holds its last day as both days, and level 1.
  EXPECT_FALSE(record->IsActivate);
  EXPECT_EQ(record->StartDayId, 18);
  EXPECT_EQ(record->LvlStart, 1);
  EXPECT_FALSE(events.IsActiveEvent(EventPlayerType::Event1));
  EXPECT_EQ(effectsOff, 1);
  EXPECT_EQ(effectsOn, 6);  // each day in force but the last
}

TEST_F(EventsTest, EachDayInForceAddsItsGrowthAndItsShareOfTheLayerChange) {
  Start();
  // Copied as a number, because the days that follow change the layer.
  const float ground = store.LastDayInfo()->InfoLayerPlanet->LayerGround;
  model.ActivateEvent(EventPlayerType::Event1, 2);
  float growth = 0;
  // No base modificators are set, so the sum holds the event's growth and nothing else.
  for (int i = 0; i < 6; ++i) growth += model.GenerateDay()->GrowthParameter;
  // Ordered on day 1: in force from day 3, so days 3 to 6 of these six, at level 2.
  EXPECT_FLOAT_EQ(growth, 4 * 200);
  EXPECT_NEAR(store.LastDayInfo()->InfoLayerPlanet->LayerGround, ground + 4 * 0.5f / 5, 1e-5);
}

TEST_F(EventsTest, AnEventWithoutLeadDaysActsOnTheDayOfItsOrderAndItsChipShowsNone) {
  player->EventLevels = {Level(1, 0, 3, 100)};
  Start();
  model.ActivateEvent(EventPlayerType::Event1, 1);
  const auto day = model.GenerateDay();
  EXPECT_THAT(day->EventPlayerActivated, ElementsAre(EventPlayerType::Event1));
  EXPECT_EQ(chipDays.back(), 0);
}

// The level must come from the saved order: an event made afresh that began at level 1 would give
// the player less than was paid for.
TEST_F(EventsTest, AnOrderGivenBeforeARestartRunsAtTheLevelThatWasPaidFor) {
  Start();
  store.SetLevelEvent(EventPlayerType::Event1, 3);
  model.ActivateEvent(EventPlayerType::Event1, store.GetLevel(EventPlayerType::Event1));
  // The scene starts again: the runtime events are made afresh from the saved records.
  model.Init(mode);
  model.GenerateDay();
  EXPECT_EQ(store.GetInfoActivateEvent(EventPlayerType::Event1)->LvlStart, 3);
  // Fetched again after Init, which has replaced the earlier events. The cast to a reference
  // throws if the event is of another type, and so fails the test.
  const auto& restarted = dynamic_cast<const DefaultPlayerEvent&>(*model.PlayerEvents().front());
  EXPECT_EQ(restarted.CurrentLvl(), 3);
}

// Growth of 20 and decline of 2 lift the main value by 18 on event days, and by 10 - 4 = 6 on the
// others. From 1,000 it therefore stays well inside 999 to 5,000 for all twelve days, and only the
// limit of two starts ends the series.
TEST_F(EventsTest, GameEventsStartWithinTheirOpenRangeUpToTheirLimitAndMultiplyTheDay) {
  mode.BaseModificatorConfigs = {BaseMod(ModificatorType::Mod1, 1, 1)};
  game = std::make_shared<DefaultGameEventConfig>();
  game->EventType = EventGameType::EventGame7;
  game->EventLevel = Level(1, 0, 1, 2);
  game->EventLevel.koefM = 0.5f;
  game->ConditionRun = {999, 5000, 1, 2};
  // The upper bound is not drawn, so the wait between starts is 0 days, and the negative seconds
  // below leave no time to wait either.
  model.dayMinNextGameEvent = 0;
  model.dayMaxNextGameEvent = 1;
  model.secondNextGameEvent = -1;
  Start();
  Spawn<ModificatorsController>().Init(mode.BaseModificatorConfigs);
  // Stored day 0 lets the first event start on day 1, since a start needs a day later than the
  // stored one.
  store.SetConditionGameEventStart(-1, 0);
  model.Init(mode);

  std::vector<int> listed;
  for (int i = 0; i < 12; ++i) {
    const auto day = model.GenerateDay();
    if (day->EventGameActivated.empty()) continue;
    listed.push_back(day->id);
    EXPECT_FLOAT_EQ(day->GrowthParameter, 10 * 2);
    EXPECT_FLOAT_EQ(day->RecessionParameter, 4 * 0.5f);
  }
  // A period of 1 day acts on its start day and the two after it; the second start comes the day after.
  EXPECT_THAT(listed, ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(store.GetInfoActivateEvent(EventGameType::EventGame7)->CountStart, 2);
}

TEST_F(EventsTest, AGameEventIsNoCandidateAtTheEndsOfItsRangeNorWithALimitOfNone) {
  game = std::make_shared<DefaultGameEventConfig>();
  game->EventLevel = Level(1, 0, 1, 1);
  Start();
  const auto event = game->CreateEvent();
  DayInfoParameters day;
  const std::vector<std::tuple<float, float, int, bool>> cases{
      {1000, 2000, 1, false}, {999, 1000, 1, false}, {999, 1001, 1, true}, {999, 1001, 0, false}};
  for (const auto& [low, high, limit, candidate] : cases) {
    // The event was made once, before the loop, and still follows each new range: it reads its
    // config when asked and keeps no copy.
    game->ConditionRun = {low, high, 1, limit};
    day.MainParameter = 1000;
    EXPECT_EQ(event->NeedToActivate(day), candidate) << low << " < 1000 < " << high << ", limit " << limit;
  }
}

TEST_F(EventsTest, TheDrawStartsOnlyAWeightedCandidate) {
  auto heavy = std::make_shared<DefaultGameEventConfig>();
  heavy->EventType = EventGameType::EventGame2;
  heavy->EventLevel = Level(1, 0, 50, 1);
  heavy->ConditionRun = {0, 1e9f, 1, 1};
  // A copy that differs from the other in type and weight alone, so both are candidates at 1,000
  // and the weight decides.
  game = std::make_shared<DefaultGameEventConfig>(*heavy);
  game->EventType = EventGameType::EventGame1;
  game->ConditionRun.changeStart = 0;
  // The event without weight stands first, so a draw that merely took the first candidate would
  // fail. Start is not used, as it would replace this list with game alone.
  mode.EventGameConfigs = {game, heavy};
  mode.EventPlayerConfigs = {player};
  StartRun();
  store.SetConditionGameEventStart(-1, 0);
  model.Init(mode);
  EXPECT_THAT(model.GenerateDay()->EventGameActivated, ElementsAre(EventGameType::EventGame2));
}

/// The share and the day range each damage listener is told, in order.
struct Damage : IDamageListener {
  // The two overloads are told apart by their argument types: whole days give the range, a single
  // float gives the share.
  void OnCountDamageChange(int startDay, int endDay) override { ranges.emplace_back(startDay, endDay); }
  void OnCountDamageChange(float share) override { shares.push_back(share); }
  std::vector<float> shares;
  std::vector<std::pair<int, int>> ranges;
};

TEST_F(EventsTest, ABlockReportsTheShareStillToRunAndEndsTheDayAfterItsEnd) {
  Start();
  Damage damage;
  events.AddDamageListener(damage);
  events.StartBlockEvents(4);
  while (store.LastDay() < 5) model.GenerateDay();
  // 1 is told at the start on day 0, then (4 - day) / 4 on each of days 1 to 5, which reaches
  // -0.25 on the day after the end. The closing 0 comes with the range -1 to 0, which stands for
  // no block.
  EXPECT_THAT(damage.shares, ElementsAreArray({1.0f, 0.75f, 0.5f, 0.25f, 0.0f, -0.25f, 0.0f}));
  EXPECT_THAT(damage.ranges.front(), Pair(0, 4));
  EXPECT_THAT(damage.ranges.back(), Pair(-1, 0));
  EXPECT_FALSE(events.IsBlockEvent());
}

TEST_F(EventsTest, AShortenedBlockGivesNumbersAndEndsWhenItFallsBeforeToday) {
  Start();
  Damage damage;
  events.AddDamageListener(damage);
  while (store.LastDay() < 3) model.GenerateDay();
  events.StartBlockEvents(15);
  // On day 3 the block first runs to day 18 and is then cut back to end on day 3. Its length is 0,
  // so a plain division for the share would not give a finite number; the block itself still holds
  // until day 4.
  events.StartBlockEvents(-15);  // to today: no days left to measure
  EXPECT_TRUE(events.IsBlockEvent());
  model.GenerateDay();
  EXPECT_FALSE(events.IsBlockEvent());
  for (const float share : damage.shares) EXPECT_TRUE(std::isfinite(share)) << share;

  events.StartBlockEvents(15);
  // On day 4 the end moves to 19 and then to -1, which is already past, so no further day is
  // needed to end it.
  events.StartBlockEvents(-20);  // before today: it ends within the call
  EXPECT_FALSE(events.IsBlockEvent());
  EXPECT_THAT(damage.ranges.back(), Pair(-1, 0));
  EXPECT_FLOAT_EQ(EventController::BlockedShare(7, 0, 7), 0);
}

// The price is the share of time left times 50, for an upgrade of 100 seconds: half the time gives
// 25, and 1.1 seconds left would give 0.55 but is raised to 1. After 100.4 seconds the level has
// gone up and the price is 0.
TEST_F(EventsTest, TheSpeedUpPriceFallsWithTheTimeLeftFromTheFullPriceAtTheStart) {
  Start();
  ASSERT_TRUE(events.StartUpgrade(EventPlayerType::Event1, nullptr));
  EXPECT_EQ(events.GetSpeedUpPrice(EventPlayerType::Event1), 50);
  RunSeconds(50);
  EXPECT_NEAR(static_cast<double>(events.GetSpeedUpPrice(EventPlayerType::Event1)), 25, 1);
  RunSeconds(48.9);
  EXPECT_EQ(events.GetSpeedUpPrice(EventPlayerType::Event1), 1);  // never below one crystal
  EXPECT_EQ(store.GetLevel(EventPlayerType::Event1), 1);
  RunSeconds(1.5);
  EXPECT_EQ(store.GetLevel(EventPlayerType::Event1), 2);
  EXPECT_EQ(events.GetSpeedUpPrice(EventPlayerType::Event1), 0);
}

TEST_F(EventsTest, APaidUpgradeRaisesTheLevelOnceAndNeverBeyondTheTable) {
  // Only level 1 loses its upgrade time; the step from 2 to 3 keeps its 100 seconds and so stays
  // open until EndUpgrade.
  player->EventLevels[0].TimeUpgrade = 0;
  Start();
  EXPECT_TRUE(events.StartUpgrade(EventPlayerType::Event1, nullptr));  // no time: done at once
  EXPECT_EQ(store.GetLevel(EventPlayerType::Event1), 2);
  EXPECT_FALSE(events.EndUpgrade(EventPlayerType::Event1));  // nothing runs
  ASSERT_TRUE(events.StartUpgrade(EventPlayerType::Event1, nullptr));
  EXPECT_FALSE(events.StartUpgrade(EventPlayerType::Event1, nullptr));  // one at a time
  EXPECT_TRUE(events.EndUpgrade(EventPlayerType::Event1));
  // Ending twice must not raise the level twice: the first call has already closed the upgrade.
  EXPECT_FALSE(events.EndUpgrade(EventPlayerType::Event1));
  EXPECT_EQ(store.GetLevel(EventPlayerType::Event1), 3);
  EXPECT_TRUE(events.IsMaxLevelEvent(EventPlayerType::Event1));
  // Level 3 is the last of the three in the table, so a further upgrade is refused and the level
  // stays.
  EXPECT_FALSE(events.StartUpgrade(EventPlayerType::Event1, nullptr));
  EXPECT_EQ(store.GetLevel(EventPlayerType::Event1), 3);
}

}  // namespace
}  // namespace verdantOrb::testing_rules
