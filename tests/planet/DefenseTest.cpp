// The defence stages on small chains of their own: parts and stages advancing with the days, the replay of
// a run saved without its stage, the included stages, and the shield and plant-protection windows.
#include <gmock/gmock.h>

#include <cmath>

#include "core/data/DataManager.h"
#include "planet/defense/DefensePlanetController.h"
#include "planet/view/Planet3D.h"
#include "planet/weapons/Projectiles.h"
#include "planet/weapons/WeaponsRig.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

// Keeps the order given, which matters because the stages walk their parts in sequence and a stage
// without part One begins at its last entry.
std::vector<PartNextDefenseState> Parts(std::initializer_list<std::pair<PartDefenseEnum, int>> parts) {
  std::vector<PartNextDefenseState> out;
  for (const auto& [part, days] : parts) out.push_back({part, days});
  return out;
}

// Builds a Basic stage whose parts are numbered from 1 by position. Basic(Shield, {5, 5}, {1, 3})
// gives part One 5 days and 1 satellite, and part Two 5 days and 3 satellites. The counts are read
// by the index of days, so counts must be at least as long as days.
std::shared_ptr<BasicStateConfig> Basic(StateDefenseEnum next, std::vector<int> days,
                                        std::vector<int> counts) {
  auto config = std::make_shared<BasicStateConfig>();
  config->StateDefense = StateDefenseEnum::Basic;
  config->NextStateDefense = next;
  for (size_t i = 0; i < days.size(); ++i) {
    SatellitePartNextDefense part;
    part.PartDefenseEnum = static_cast<PartDefenseEnum>(i + 1);
    part.dayToNextStep = days[i];
    part.satelliteCount = counts[i];
    config->partToNextStep.push_back(part);
  }
  return config;
}

// Builds a stage of any config type that shares these four fields. Settings of one type alone,
// such as ActivateShield or ActivateRocket, keep their defaults until the caller fills them in on
// the returned object.
template <class Config>
std::shared_ptr<Config> Stage(StateDefenseEnum type, StateDefenseEnum next,
                              std::vector<PartNextDefenseState> parts,
                              std::vector<StateDefenseEnum> included = {}) {
  auto config = std::make_shared<Config>();
  config->StateDefense = type;
  config->NextStateDefense = next;
  config->partToNextStep = std::move(parts);
  config->IncludeDefenseState = std::move(included);
  return config;
}

/// What a shield or plant-protection widget is told, in order.
struct WindowRecord : IShieldStateListener, IPlantProtectionState {
  void StartShield(bool isActivate) override { enabled = isActivate; }
  void ActivateShield(bool isActivate) override { active.push_back(isActivate); }
  // The two overloads are kept apart: the float is a share and goes to values, the int is a number
  // of days left and goes to days. A test can therefore tell which of them was called.
  void SetStartShield(float value) override { values.push_back(value); }
  void SetStartShield(int value) override { days.push_back(value); }
  // The plant-protection calls forward to the shield ones, so one record type serves both
  // interfaces. The argument's type still picks the overload, and floats and ints land in their
  // own lists.
  void StartPlantProtection(bool isActivate) override { StartShield(isActivate); }
  void ActivateProtection(bool isActivate) override { ActivateShield(isActivate); }
  void SetStartProtection(float value) override { SetStartShield(value); }
  void SetStartProtection(int value) override { SetStartShield(value); }
  // Empties the lists between two phases of a test but leaves enabled as it was last told.
  void Clear() {
    active.clear();
    values.clear();
    days.clear();
  }

  bool enabled = false;
  std::vector<bool> active;
  std::vector<float> values;
  std::vector<int> days;
};

// Keeps the latest progress report and counts the calls. OnNewProgress is counted apart because it
// goes with an attempt to change the stage, not with a change of part.
struct ProgressRecord : IProgressDefenseListener {
  void OnProgressChange(PartDefenseEnum part, float value, int countDay) override {
    last = {part, value, countDay};
    ++reports;
  }
  void OnNewProgress() override { ++newProgress; }

  // The part, the share of it that has passed, and the days left in it. On day 16 of a 5-day part
  // begun on day 12 this is (One, 0.8, 1).
  std::tuple<PartDefenseEnum, float, int> last{};
  int reports = 0;
  int newProgress = 0;
};

// Holds a planet and a controller joined to the one DataManager. The member initializers at the
// end of the class run before the constructor's body, so the planet and the controller are already
// spawned when the profile is set up.
class DefenseTest : public testing_support::EngineTest {
 protected:
  DefenseTest() {
    store.Init("MainProfile", false, DefaultProfile(), "EN");
    RunFrames(1);
  }

  /// A run whose saved stage is (dayStart, state, part) on day `day`.
  void Saved(int day, StateDefenseEnum state, PartDefenseEnum part = PartDefenseEnum::One, int dayStart = 0) {
    // Writes the day straight into the record without telling of a new day, so a test can place a
    // run anywhere before Start reads it.
    store.LastDayInfo()->id = day;
    store.SetPartStateDefense(dayStart, state, part);
  }

  /// The next day, as the day step tells it.
  void NextDay() {
    // The id goes up before AddDate, so whoever is told of the new day already reads its number
    // from the store.
    store.LastDayInfo()->id += 1;
    store.AddDate(1);
  }
  // Walks one day at a time, because windows, parts and launches are worked out on each day. A
  // jump would skip the reports in between. Does nothing if the day has been reached.
  void UntilDay(int day) {
    while (store.LastDay() < day) NextDay();
  }

  // Saved and the listeners must come before this call: Init places the run by its saved stage and
  // already reports the current day. The planet is set first so that Init can put satellites on
  // it.
  void Start(std::vector<DefenseConfigRef> stages) {
    controller.SetPlanet(&planet);
    DefensePlanetConfig config;
    config.defenseConfigs = std::move(stages);
    controller.Init(std::move(config));
  }

  const DefenseStateData& SavedStage() const { return *store.VerdantOrbData()->DefenseStateData; }
  std::tuple<StateDefenseEnum, PartDefenseEnum, int> SavedTuple() const {
    return {SavedStage().StateDefense, SavedStage().PartNextDefense, SavedStage().DayStart};
  }
  // Counts the satellites whose own node is switched on, since the planet's list may also hold
  // hidden ones.
  int ShownSatellites() const {
    return static_cast<int>(std::ranges::count_if(
        planet.SatelliteList(), [](const SatelliteObject* s) { return s->node.IsActiveSelf(); }));
  }

  DataManager& store = DataManager::Instance();
  Planet3D& planet = Planet3D::Spawn(engine::Scenes().Root(), PlanetLook{});
  DefensePlanetController& controller = Spawn<DefensePlanetController>();
};

TEST_F(DefenseTest, ANewRunStartsInItsFirstStageAtPartOneAndInitSavesNothing) {
  RunStartInfo start;
  start.firstDefenseStage = StateDefenseEnum::Basic;
  store.SaveStartParameters(NamePlanet::Earth, start);
  // Taken before Start, so that the comparison after it shows whether Init put another stage in
  // its place.
  const auto before = store.VerdantOrbData()->DefenseStateData;
  Start({Basic(StateDefenseEnum::None, {10}, {2})});
  EXPECT_EQ(store.VerdantOrbData()->DefenseStateData, before) << "the saved stage already matched";
  EXPECT_EQ(SavedTuple(), std::make_tuple(StateDefenseEnum::Basic, PartDefenseEnum::One, 0));
  EXPECT_EQ(controller.currentstateDefense, StateDefenseEnum::Basic);
  EXPECT_EQ(ShownSatellites(), 2);
}

TEST_F(DefenseTest, ARunSavedWithoutItsStageIsPlacedByItsDays) {
  // The parts below end on days 10, 20, 23 and 30, counted from day 0. A part still holds its last
  // day: day 20 is Basic part Two and day 23 is Shield part One. Day 25 lies between 23 and 30, so
  // it is Shield part Two. The start day saved is today, not the day on which the part would have
  // begun.
  const struct {
    int day;
    std::tuple<StateDefenseEnum, PartDefenseEnum, int> placed;
  } cases[] = {
      {25, {StateDefenseEnum::Shield, PartDefenseEnum::Two, 25}},
      {20, {StateDefenseEnum::Basic, PartDefenseEnum::Two, 20}},
      {13, {StateDefenseEnum::Basic, PartDefenseEnum::Two, 13}},
      {23, {StateDefenseEnum::Shield, PartDefenseEnum::One, 23}},
      // Past every part: the run starts over at the first stage, from today.
      {40, {StateDefenseEnum::Basic, PartDefenseEnum::One, 40}},
      {0, {StateDefenseEnum::Basic, PartDefenseEnum::One, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    // None marks a run that has no saved stage, which is what makes Init work the place out from
    // the day.
    Saved(c.day, StateDefenseEnum::None);
    // Each case gets a controller of its own, destroyed before the next one, so no case starts
    // from the stage found by the last. The fixture's controller is not started in this test.
    DefensePlanetController& fresh = Spawn<DefensePlanetController>();
    DefensePlanetConfig config;
    config.defenseConfigs = {
        Basic(StateDefenseEnum::Shield, {10, 10}, {1, 2}),
        Stage<ShieldConfig>(StateDefenseEnum::Shield, StateDefenseEnum::None,
                            Parts({{PartDefenseEnum::One, 3}, {PartDefenseEnum::Two, 7}}))};
    fresh.Init(std::move(config));
    EXPECT_EQ(SavedTuple(), c.placed);
    EXPECT_EQ(fresh.currentstateDefense, std::get<0>(c.placed));
    fresh.node.Destroy();
  }
}

// Part One runs 5 days from day 12. On day 16 it is 4 / 5 = 0.8 through with 1 day left, and on
// day 17 part Two begins with a share of 0 and 5 days left. Part Two ends the same way, so the
// shield stage begins on day 22.
TEST_F(DefenseTest, PartsAndStagesEndOnTheirLastDayAndTheNextBeginsThatDay) {
  Saved(12, StateDefenseEnum::Basic, PartDefenseEnum::One, 12);
  ProgressRecord progress;
  controller.AddProgressListener(progress);
  Start({Basic(StateDefenseEnum::Shield, {5, 5}, {1, 3}),
         Stage<ShieldConfig>(StateDefenseEnum::Shield, StateDefenseEnum::None,
                             Parts({{PartDefenseEnum::One, 4}}), {StateDefenseEnum::Basic})});
  EXPECT_EQ(ShownSatellites(), 1);
  UntilDay(16);
  EXPECT_EQ(SavedTuple(), std::make_tuple(StateDefenseEnum::Basic, PartDefenseEnum::One, 12));
  EXPECT_EQ(progress.last, std::make_tuple(PartDefenseEnum::One, 0.8f, 1));
  NextDay();
  EXPECT_EQ(SavedTuple(), std::make_tuple(StateDefenseEnum::Basic, PartDefenseEnum::Two, 17));
  EXPECT_EQ(progress.last, std::make_tuple(PartDefenseEnum::Two, 0.f, 5)) << "the first day of a part";
  EXPECT_EQ(ShownSatellites(), 3) << "placed again for the new part";
  UntilDay(21);
  // The change from part One to part Two did not count as new progress; the change of stage on the
  // next day does.
  EXPECT_EQ(progress.newProgress, 0);
  NextDay();
  EXPECT_EQ(SavedTuple(), std::make_tuple(StateDefenseEnum::Shield, PartDefenseEnum::One, 22));
  EXPECT_EQ(progress.newProgress, 1);
  EXPECT_EQ(ShownSatellites(), 3) << "the shield stage includes the satellites of the last part";
  EXPECT_EQ(controller.CurrentState()->stateType(), StateDefenseEnum::Shield);
}

TEST_F(DefenseTest, TheFinalStageKeepsReportingPastItsLastPartAndHasNoNextStage) {
  Saved(100, StateDefenseEnum::Shield, PartDefenseEnum::One, 98);
  ProgressRecord progress;
  controller.AddProgressListener(progress);
  Start({Stage<ShieldConfig>(StateDefenseEnum::Shield, StateDefenseEnum::None,
                             Parts({{PartDefenseEnum::One, 4}}))});
  // The stage names None as its next, so there is no pair of current and next stage to give back.
  EXPECT_FALSE(controller.GetCurrentState());
  UntilDay(105);
  EXPECT_EQ(SavedTuple(), std::make_tuple(StateDefenseEnum::Shield, PartDefenseEnum::One, 98));
  // Neither number is clamped. Seven days after day 98, a part of 4 days is 7 / 4 = 1.75 through
  // and has 4 - 7 = -3 days left.
  EXPECT_EQ(progress.last, std::make_tuple(PartDefenseEnum::One, 1.75f, -3));
  EXPECT_EQ(progress.newProgress, 0);
}

TEST_F(DefenseTest, AStageWithoutPartOneBeginsAtItsLastPartAndAMissingNextStageIsNeverEntered) {
  Saved(0, StateDefenseEnum::Basic);
  ProgressRecord progress;
  controller.AddProgressListener(progress);
  Start({Basic(StateDefenseEnum::Shield, {2}, {1}),
         Stage<ShieldConfig>(StateDefenseEnum::Shield, StateDefenseEnum::PlantProtection,
                             Parts({{PartDefenseEnum::Three, 5}, {PartDefenseEnum::Four, 6}}))});
  UntilDay(2);
  // The shield stage has parts Three and Four but no One, so it begins at Four, the last in its
  // list. Part Three and its 5 days are passed over.
  EXPECT_EQ(SavedTuple(), std::make_tuple(StateDefenseEnum::Shield, PartDefenseEnum::Four, 2));
  const auto current = controller.GetCurrentState();
  ASSERT_TRUE(current);
  EXPECT_EQ(current->CurrentState, controller.FoundState(StateDefenseEnum::Shield));
  UntilDay(10);
  // The first count is the real change on day 2. Part Four lasts 6 days from then, so the change
  // to the absent stage is tried on days 8, 9 and 10, which makes 1 + 3 = 4.
  EXPECT_EQ(progress.newProgress, 4) << "the change fails again on each day from the end of the last part";
  EXPECT_EQ(controller.currentstateDefense, StateDefenseEnum::Shield);
}

TEST_F(DefenseTest, IncludedStagesFollowTheConfigurationOrder) {
  Saved(0, StateDefenseEnum::Basic);
  Start({Basic(StateDefenseEnum::Shield, {2}, {1}),
         Stage<ShieldConfig>(StateDefenseEnum::Shield, StateDefenseEnum::Rocket,
                             Parts({{PartDefenseEnum::One, 2}}),
                             {StateDefenseEnum::Shield, StateDefenseEnum::Basic}),
         Stage<PlantProtectionConfig>(StateDefenseEnum::PlantProtection, StateDefenseEnum::None,
                                      Parts({{PartDefenseEnum::One, 2}}), {StateDefenseEnum::Rocket})});
  const auto& stages = controller.StatesList();
  EXPECT_THAT(stages[0]->LastDefenseState(), IsEmpty());
  // The stage lists Shield before Basic and even names itself, yet the result follows the order of
  // the configuration and keeps the stage itself in it.
  EXPECT_THAT(stages[1]->LastDefenseState(), ElementsAre(stages[0].get(), stages[1].get()));
  EXPECT_THAT(stages[2]->LastDefenseState(), IsEmpty()) << "the mode has no rocket stage";
  EXPECT_EQ(controller.GetIndex(StateDefenseEnum::PlantProtection), 2);
  EXPECT_EQ(controller.GetIndex(StateDefenseEnum::Rocket), -1);
  EXPECT_EQ(controller.GetInfoDefense(StateDefenseEnum::Rocket), nullptr);
}

class DefenseWindowTest : public DefenseTest {
 protected:
  // Starts both windows under one shield stage that includes plant protection. The parts last 1000
  // days, so no change of part or stage disturbs the days a test walks through. Both listeners are
  // added before Start and therefore hear the first day too.
  void StartWindows(int day) {
    Saved(day, StateDefenseEnum::Shield, PartDefenseEnum::One, day);
    auto shieldStage =
        Stage<ShieldConfig>(StateDefenseEnum::Shield, StateDefenseEnum::None,
                            Parts({{PartDefenseEnum::One, 1000}}), {StateDefenseEnum::PlantProtection});
    shieldStage->ActivateShield = {5, 10, 0, 10};
    auto plant = Stage<PlantProtectionConfig>(StateDefenseEnum::PlantProtection, StateDefenseEnum::None,
                                              Parts({{PartDefenseEnum::One, 1000}}));
    plant->ActivatePlantProtection = {5, 10, 5, 10};
    controller.AddShieldListener(shield);
    controller.AddPlanProtectionListener(plants);
    Start({shieldStage, plant});
  }
  // The day on which the window was scheduled, then its first and last day. The last day still
  // belongs to the window.
  std::tuple<int, int, int> Window(const DefenseWindowData& data) const {
    return {data.CurrentDay, data.StartDayId, data.EndDayId};
  }

  WindowRecord shield;
  WindowRecord plants;
};

TEST_F(DefenseWindowTest, TheShieldRisesInItsScheduledWindowAndFallsAfterIt) {
  StartWindows(30);
  EXPECT_EQ(Window(*store.VerdantOrbData()->ShieldStateData), std::make_tuple(30, 32, 35));
  EXPECT_TRUE(shield.enabled);
  NextDay();
  EXPECT_THAT(shield.active, ElementsAre(false, false));
  // While waiting, the value is the share of the wait that has passed, today included: 1 / 2 on
  // day 30 and 2 / 2 on day 31, the eve of the window.
  EXPECT_THAT(shield.values, ElementsAre(FloatEq(0.5f), FloatEq(1)));
  EXPECT_THAT(shield.days, IsEmpty());
  EXPECT_FALSE(planet.isShield);
  shield.Clear();
  UntilDay(35);
  EXPECT_THAT(shield.active, ElementsAre(true, true, true, true));
  // Inside the window the value is the share still ahead, (35 - day) / 3, falling from 1 on day 32
  // to 0 on day 35. The day counts include today and so end at 1, not 0.
  EXPECT_THAT(shield.values, ElementsAre(FloatEq(1), FloatEq(2 / 3.f), FloatEq(1 / 3.f), FloatEq(0)));
  EXPECT_THAT(shield.days, ElementsAre(4, 3, 2, 1));
  EXPECT_TRUE(planet.isShield);
  shield.Clear();
  NextDay();
  // Day 36 is the first day past the window, and the next window is scheduled on that same day.
  // The wait begins again at 1 / 2.
  EXPECT_EQ(Window(*store.VerdantOrbData()->ShieldStateData), std::make_tuple(36, 38, 42));
  EXPECT_THAT(shield.values, ElementsAre(FloatEq(0.5f)));
  EXPECT_FALSE(planet.isShield);
}

TEST_F(DefenseWindowTest, PlantProtectionHasALongerWindowAndSetsThePlanetsFlagInIt) {
  StartWindows(30);
  // The length is (30 - 5) / 10 + 2 = 4.5, cut to 4, so a window that starts on day 32 ends on day
  // 36. With both ends counted it is up for five days.
  EXPECT_EQ(Window(*store.VerdantOrbData()->PlantProtectionStateData), std::make_tuple(30, 32, 36));
  EXPECT_FALSE(planet.isPlantProtectionActivity);
  UntilDay(36);
  EXPECT_TRUE(planet.isPlantProtectionActivity);
  EXPECT_THAT(plants.days, ElementsAre(5, 4, 3, 2, 1));
  NextDay();
  EXPECT_FALSE(planet.isPlantProtectionActivity);
}

// A new record has 0 for all three days, so on day 0 the run is already inside a window that
// starts and ends today. The share ahead is then 0 / 0, which is not a number, while the days left
// are 1.
TEST_F(DefenseWindowTest, AFreshWindowRecordIsAWindowOnDayZero) {
  StartWindows(0);
  EXPECT_TRUE(planet.isShield);
  EXPECT_TRUE(planet.isPlantProtectionActivity);
  EXPECT_THAT(shield.active, ElementsAre(true));
  EXPECT_TRUE(std::isnan(shield.values.at(0))) << "a one-day window has no share ahead to measure";
  EXPECT_THAT(shield.days, ElementsAre(1));
}

/// The rocket stage over the scene's weapons, with the chance day / 100 and flights of 20 - day / 10 seconds.
class DefenseRocketTest : public DefenseTest {
 protected:
  // The planet belongs to the base fixture and exists by now, so the weapons can be built around
  // it. They must stand before the rocket stage starts, as Init may launch on its first day.
  DefenseRocketTest() { rig.emplace(BuildWeapons(engine::Scenes().Root(), planet)); }

  void StartRockets(int day) {
    Saved(day, StateDefenseEnum::Rocket, PartDefenseEnum::One, day);
    auto rockets = Stage<RocketConfig>(StateDefenseEnum::Rocket, StateDefenseEnum::None,
                                       Parts({{PartDefenseEnum::One, 100000}}));
    rockets->ActivateRocket = {100, 20, 10};
    Start({rockets});
  }
  /// The flight times of the rockets in the air.
  static std::vector<float> Flights() {
    std::vector<float> seconds;
    for (const RocketDefenseFly* rocket : engine::Scenes().FindAll<RocketDefenseFly>()) {
      // Rockets that are not in the air are left out. The field currentSpeed holds the length of
      // the flight in seconds, so a smaller number means a faster rocket.
      if (rocket->IsFlying()) seconds.push_back(rocket->currentSpeed);
    }
    return seconds;
  }

  std::optional<WeaponsRig> rig;
};

// On day 150 the chance is 150 / 100, above 1, so a launch is certain. The flight takes 20 - 15 =
// 5 seconds, and on day 151 it takes 20 - 15.1 = 4.9. No frames run in between, so the first
// rocket is still in the air.
TEST_F(DefenseRocketTest, PastItsDayFactorEveryDayLaunchesARocketThatFliesShorterByTheDay) {
  StartRockets(150);
  EXPECT_THAT(Flights(), ElementsAre(FloatEq(5)));
  NextDay();
  EXPECT_THAT(Flights(), testing::UnorderedElementsAre(FloatEq(5), FloatEq(4.9f)));
}

TEST_F(DefenseRocketTest, OnDayFiftyAboutHalfTheDaysLaunchAFifteenSecondFlight) {
  StartRockets(0);
  EXPECT_THAT(Flights(), IsEmpty()) << "no chance on day 0";
  constexpr int kDraws = 200;
  // The day's effect is called directly with day 50, so the run stays on day 0 and the chance
  // stays 50 / 100. Each launch flies 20 - 5 = 15 seconds, and the count must fall between 80 and
  // 120 of the 200 draws.
  for (int i = 0; i < kDraws; ++i) controller.CurrentState()->BaseEffect(50);
  const auto flights = Flights();
  EXPECT_THAT(flights, testing::Each(FloatEq(15)));
  EXPECT_GT(flights.size(), kDraws * 0.4);
  EXPECT_LT(flights.size(), kDraws * 0.6);
}

TEST(DefenseWindows, EarlyDaysGiveShortOrEmptyWindows) {
  const HelperActivateShield helper{15, 10, 0, 10};
  const struct {
    int day;
    int start;
    int count;
  } cases[] = {{30, 42, 2}, {1, 16, 0}, {0, 15, 0}, {250, 240, 24}};
  // The starts agree with day + 15 - day / 10 in whole tenths: 30 + 15 - 3 = 42, and 250 + 15 - 25
  // = 240, which lies before the day asked about. A count of 0 is still a window of one day,
  // because the end is start + count and belongs to it.
  for (const auto& c : cases) {
    const DefenseWindow window = ShieldWindow(helper, c.day);
    EXPECT_EQ(std::make_pair(window.start, window.count), std::make_pair(c.start, c.count)) << c.day;
  }
  const HelperActivatePlantProtection early{5, 10, 25, 10};
  EXPECT_EQ(PlantProtectionWindow(early, 3).count, 0) << "(3 - 25) / 10 + 2, truncated toward zero";
  // (0 - 45) / 10 + 2 = -2.5, cut toward zero to -2. The count is not held at 0, so the end falls
  // two days before the start.
  EXPECT_EQ(PlantProtectionWindow({5, 10, 45, 10}, 0).count, -2) << "a window that ends before it starts";
}

class DefenseFilesTest : public testing_support::EngineTest {};

/// The mode files' stages meet the balance goals: all four met by day 2,000, and windows and flights that
/// stay sensible to day 20,000.
TEST_F(DefenseFilesTest, EveryStageIsMetByDayTwoThousandAndStaysFairToDayTwentyThousand) {
  for (const char* file : {"config/defence/Default.json", "config/defence/GodMode.json"}) {
    SCOPED_TRACE(file);
    const auto config = engine::LoadConfig<DefensePlanetConfig>(file);
    ASSERT_EQ(config.defenseConfigs.size(), 4u);
    int reached = 0;
    // Stops before the last stage, which has none to lead to. The sum of the parts' days is
    // therefore the day on which the last stage begins.
    for (size_t i = 0; i + 1 < config.defenseConfigs.size(); ++i) {
      const DefenseConfig& stage = *config.defenseConfigs[i];
      EXPECT_EQ(stage.NextStateDefense, config.defenseConfigs[i + 1]->StateDefense);
      for (const auto& part : stage.CreateState()->GetParts()) reached += part.dayToNextStep;
    }
    EXPECT_LE(reached, 2000) << "the last stage begins on that day";
    // The stages are picked by their place in the file: shield second, rockets third. A cast to a
    // reference throws if the type differs, so a changed order fails the test here.
    const auto& shield = dynamic_cast<const ShieldConfig&>(*config.defenseConfigs[1]);
    const auto& rockets = dynamic_cast<const RocketConfig&>(*config.defenseConfigs[2]);
    for (const int day : {reached, 5000, 10000, 20000}) {
      const DefenseWindow window = ShieldWindow(shield.ActivateShield, day);
      const int wait = window.start - day;
      const int up = window.count + 1;
      EXPECT_GE(wait, 5) << day;
      // The shield may be up for at most four fifths of a cycle. With the shortest wait of 5 days
      // that allows 20 days up, as 20 / 25 = 0.8.
      EXPECT_LE(static_cast<float>(up) / static_cast<float>(wait + up), 0.8f) << day;
      const HelperActivateRocket& launch = rockets.ActivateRocket;
      // The day is made a float first, so the division keeps its fraction. Flights get shorter as
      // the days grow, which makes day 20000 the hardest of the four checks.
      EXPECT_GE(launch.baseTime - static_cast<float>(day) / launch.koeTimeN, 5) << day;
    }
  }
}

}  // namespace
}  // namespace verdantOrb
