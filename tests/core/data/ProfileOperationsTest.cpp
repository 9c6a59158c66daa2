/*
 * Checks what the profile operations of a DataManager do to the saved data, to the dirty flag and
 * to the listeners. The fixture starts a store, hangs one log on its balance notifications and
 * saves, so a test begins with the flag down and the log empty. Tests then run operations and read
 * the outcome through getters, live profile objects, listener records and, in one case, the file.
 * Handles and references taken from the store are read again after later operations, so entries
 * must be changed in place. Expected dates are measured from host.now, which some tests move by
 * hand. Several lookups create the entry they are asked for, so a lookup placed before a dirty
 * check can change its result.
 */
#include "ProfileStoreTest.h"

namespace verdantOrb::testing_data {
namespace {

using ::testing::ElementsAre;

using Changes = std::vector<std::pair<int64_t, int64_t>>;

// One list serves all four balances, with the new value first and the old one second, so {0, 4}
// reads as a fall from 4 to 0. The int counts widen to int64_t on the way in. An entry does not
// say which balance it came from, so a test should touch one balance between clears.
struct BalanceLog : IMoneyListener, ILuckySpinListener, IBulletListener {
  void OnMoneyChange(int64_t newMoney, int64_t oldMoney) override { told.emplace_back(newMoney, oldMoney); }
  void OnLuckySpinChange(int newSpins, int oldSpins) override { told.emplace_back(newSpins, oldSpins); }
  void OnBulletChange(int newBullet, int oldBullet) override { told.emplace_back(newBullet, oldBullet); }
  Changes told;
};

/// A store whose profile is written, so that each test sees what its own operations mark dirty.
class ProfileOperationsTest : public ProfileStoreTest {
 protected:
  // The log is registered in the body, once both members exist. Settling comes last, so whatever
  // starting the store and registering left behind is not counted against a test.
  ProfileOperationsTest() : store(StartStore()) {
    store.AddMoneyListener(log);
    store.AddHardMoneyListener(log);
    store.AddLuckySpinListener(log);
    store.AddBulletListener(log);
    Settle();
  }

  // Saving takes the dirty flag down and clearing forgets the notifications so far. Listeners that
  // a test adds for itself keep their records.
  void Settle() {
    store.Save();
    log.told.clear();
  }

  DataManager& store;
  BalanceLog log;
};

TEST_F(ProfileOperationsTest, BalancesAddUnderTheCapAndSpendOnlyWhatTheyHold) {
  store.SetMoney(2147483600);
  Settle();
  // The sum must stay below 2147483647. 2147483600 + 47 lands on that number and the whole
  // addition is refused, without a notification; it is not cut down to fit. Adding 46 gives
  // 2147483646 and goes through.
  store.AddMoney(47);
  EXPECT_EQ(store.Money(), 2147483600);
  EXPECT_TRUE(log.told.empty());
  store.AddMoney(46);
  EXPECT_EQ(store.Money(), 2147483646);
  store.AddMoney(-50);
  EXPECT_EQ(log.told, (Changes{{2147483646, 2147483600}, {2147483596, 2147483646}}));

  Settle();
  // Spending nothing succeeds and tells nobody, yet it still marks the profile dirty, so the flag
  // does not prove that a balance moved.
  EXPECT_TRUE(store.SpendMoney(0));
  EXPECT_TRUE(log.told.empty());
  EXPECT_TRUE(store.IsDataDirty());

  store.SetHardMoney(4);
  Settle();
  // With 4 held, asking for 5 fails in the check and in the spend, and neither marks the profile
  // dirty. The log below holds the single entry of the spend that went through, so a refusal is
  // silent too.
  EXPECT_FALSE(store.CheckForSpendHard(5));
  EXPECT_FALSE(store.SpendHardMoney(5));
  EXPECT_FALSE(store.IsDataDirty());
  EXPECT_TRUE(store.SpendHardMoney(4));
  EXPECT_EQ(log.told, (Changes{{0, 4}}));

  store.SetHardMoney(3);
  // 3 - 10 would be -7; the balance stops at 0 and the call is not refused.
  store.AddHardMoney(-10);
  EXPECT_EQ(store.HardMoney(), 0) << "a balance never goes below 0";
  store.SetHardMoney(INT64_MAX);
  // The sum would overflow int64_t, so the addition has to be limited before it is made. The
  // balance stays at the maximum, whereas ordinary money refuses an addition that is too large.
  store.AddHardMoney(INT64_MAX);
  EXPECT_EQ(store.HardMoney(), INT64_MAX);
}

TEST_F(ProfileOperationsTest, FreeSpinsAreToldEvenWhenNothingChangesAndComeBackAnHourAfterTheLast) {
  store.AddLuckySpin(0);
  const int spins = store.LuckySpin();
  EXPECT_EQ(log.told, (Changes{{spins, spins}}));

  // Brings the count to exactly 1 whatever the store started with, so the next spend uses up the
  // last spin.
  store.AddLuckySpin(1 - spins);
  log.told.clear();
  // Moving the clock separates the time of the spend from the time the store started. The timer
  // must be 3600 seconds after the former.
  host.now = host.now.AddSeconds(100);
  EXPECT_TRUE(store.SpendLuckySpin(1));
  EXPECT_EQ(log.told, (Changes{{0, 1}}));
  EXPECT_EQ(store.PlayerData()->LuckyWheelInformation->TimerLucky, ToSavedDate(host.now.AddSeconds(3600)));
  EXPECT_FALSE(store.SpendLuckySpin(1));
}

TEST_F(ProfileOperationsTest, ModeCountersAreMadeOnFirstUseAndAnOpenModeCostsNothing) {
  struct ModeLog : IModeGameListener {
    void OnModeChange(const Live<GameModeData>& mode) override { told.push_back(mode); }
    std::vector<Live<GameModeData>> told;
  } modes;
  store.AddModeListener(modes);

  // Asking about a mode that has no entry makes one, closed, and marks the profile dirty, even
  // though the call looks like a plain query.
  EXPECT_FALSE(store.IsOpenMode(ModeGame::RedBook));
  EXPECT_EQ(store.PlayerData()->GameModeData.size(), 1u);
  EXPECT_TRUE(store.IsDataDirty());

  store.AddCountMode(ModeGame::RedBook, 2);
  // Two were added, so spending 2 empties the counter and the further 1 is refused. The listener
  // hears the addition and the successful spend, which makes two reports.
  EXPECT_TRUE(store.SpendMode(ModeGame::RedBook, 2));
  EXPECT_FALSE(store.SpendMode(ModeGame::RedBook, 1));
  EXPECT_EQ(modes.told.size(), 2u);

  // GetModeInfo hands out the live entry, so the flag set here governs the next spend. An open
  // mode lets 100 be spent from a count of 0, leaves the count alone and reports nothing.
  store.GetModeInfo(ModeGame::GodMode)->isOpen = true;
  EXPECT_TRUE(store.SpendMode(ModeGame::GodMode, 100));
  EXPECT_EQ(store.GetModeInfo(ModeGame::GodMode)->countMode, 0);
  EXPECT_EQ(modes.told.size(), 2u);
}

TEST_F(ProfileOperationsTest, TimersAreDatesFromNow) {
  int adsActions = 0;
  // Counts how often the action is raised. Of the three timer calls below, the ads timer alone
  // raises it, hence the expected 1.
  store.UpdateTimeAdsAction.Connect(store, [&] { ++adsActions; });
  store.UpdateTimerAds(60);
  // 120.5 has an exact float form, so the float passed here and the double in the expected date
  // mean the same moment.
  store.SetNewTimerSale(3, 120.5f);
  store.SetNextDailyDay(host.now.AddDays(1), 4, false);
  const PlayerData& player = *store.PlayerData();
  EXPECT_EQ(adsActions, 1);
  EXPECT_EQ(player.TimerAds, ToSavedDate(host.now.AddSeconds(60)));
  EXPECT_EQ(player.IdSale, 3);
  EXPECT_EQ(player.TimerSale, ToSavedDate(host.now.AddSeconds(120.5)));
  EXPECT_EQ(player.DailyReward->Day, 4);
  // This date is kept as text, so it is parsed back and compared as a date.
  EXPECT_EQ(ParseSavedDateText(player.DailyReward->NextDaySession), host.now.AddDays(1));
}

// Each kind of report goes into a list of its own, which shows the order within that kind. Layers
// are kept as handles, so a test can check that it was given the very object it pushed.
struct ParameterLog : IParameterListener, IDateListener {
  void OnParameterChange(ParameterType type, ParameterValue value) override {
    told.emplace_back(type, value);
  }
  // The parameter hides the member of the same name, so this-> is needed to reach the list.
  void OnChangeLayerPlanet(const Live<InfoLayer>& layers) override { this->layers.push_back(layers); }
  void OnDateChange(engine::DateTime date) override { dates.push_back(date); }
  std::vector<std::pair<ParameterType, ParameterValue>> told;
  std::vector<Live<InfoLayer>> layers;
  std::vector<engine::DateTime> dates;
};

struct StoppedDecline : IRecessionSource {
  bool IsStoppingRecession() const override { return true; }
};

TEST_F(ProfileOperationsTest, APushedDayTellsEveryParameterThenTheLayersThenTheDate) {
  ParameterLog listener;
  store.AddParameterListener(listener);
  store.AddDateListener(listener);
  const engine::DateTime before = store.CurrentDate();
  auto day = MakeLive<DayInfoParameters>(500.0f, 30.0f, 10.0f, MakeLive<InfoLayer>(0.1f, 0.2f, 0.3f, 0.4f));
  // The id and the link to the previous day are filled in by the caller before the push. After it
  // the store reports day 1.
  day->id = store.GenerateDateId();
  day->lastDay = store.LastDayInfo();
  store.PushNewDay(day);

  using P = ParameterType;
  // One push reports seven parameters, once each and in this order. DeltaParameter is derived:
  // growth 30 less decline 10 gives 20.
  EXPECT_THAT(
      listener.told,
      ElementsAre(std::pair(P::None, ParameterValue(0)), std::pair(P::Main, ParameterValue(500.0f)),
                  std::pair(P::Growth, ParameterValue(30.0f)), std::pair(P::Decline, ParameterValue(10.0f)),
                  std::pair(P::DeltaParameter, ParameterValue(20.0f)),
                  std::pair(P::GrowthBase, ParameterValue(0)), std::pair(P::DeclineBase, ParameterValue(0))));
  EXPECT_THAT(listener.layers, ElementsAre(day->InfoLayerPlanet));
  EXPECT_THAT(listener.dates, ElementsAre(before.AddDays(1)));
  EXPECT_EQ(store.LastDay(), 1);
  EXPECT_EQ(store.PlayerData()->CurrentDate, ToSavedDate(before.AddDays(1)));

  {
    // The inner scope ends the source's life without any call to remove it. While it exists
    // decline reads 0, so the delta becomes 30 - 0 = 30; the stored decline of 10 is untouched and
    // shows again afterwards.
    StoppedDecline stopped;
    store.AddRecessionSource(stopped);
    EXPECT_EQ(store.GetValueParameter(P::Decline), ParameterValue(0.0f));
    EXPECT_EQ(store.GetValueParameter(P::DeltaParameter), ParameterValue(30.0f));
  }
  EXPECT_EQ(store.GetValueParameter(P::Decline), ParameterValue(10.0f))
      << "a source that is gone stops nothing";

  listener.told.clear();
  // 500 - 100 = 400. Only Main is reported among the parameters, not the full set of a pushed day,
  // and the layers are reported a second time.
  store.ChangeLastMainParameter(-100, true);
  EXPECT_THAT(listener.told, ElementsAre(std::pair(P::Main, ParameterValue(400.0f))));
  EXPECT_EQ(listener.layers.size(), 2u);
}

TEST_F(ProfileOperationsTest, ARunStartsFromItsModeAndCountsItsRecordGrowths) {
  RunStartInfo mode;
  mode.ModeGame = ModeGame::GodMode;
  mode.StartParameters =
      DayInfoParameters(2000.0f, 10.0f, 16.0f, MakeLive<InfoLayer>(0.2f, 0.8f, 0.5f, 0.6f));
  // The id and the growth factor are given values that must not reach the run: its first day has
  // id 0 and factor 0.
  mode.StartParameters.id = 9;
  mode.StartParameters.KoefGrowthMod = 3;
  mode.startMoney = 1000;
  mode.WinParameter = 8000;
  mode.firstDefenseStage = StateDefenseEnum::Basic;
  ParameterLog listener;
  store.AddParameterListener(listener);

  store.SaveStartParameters(NamePlanet::Earth, mode);
  const VerdantOrbData& run = *store.VerdantOrbData();
  EXPECT_EQ(run.NamePlanet, NamePlanet::Earth);
  EXPECT_EQ(run.ModeGame, ModeGame::GodMode);
  EXPECT_EQ(run.Money, 1000);
  EXPECT_EQ(run.StartParameter, 2000.0f);
  EXPECT_EQ(run.WinParameter, 8000.0f);
  EXPECT_EQ(run.DefenseStateData->StateDefense, StateDefenseEnum::Basic);
  EXPECT_EQ(run.LastDayInfo->id, 0);
  EXPECT_EQ(run.LastDayInfo->KoefGrowthMod, 0.0f);
  // The run gets layers of its own, with the same water value of 0.8. Sharing the object would let
  // changes during a run alter the mode's start data.
  EXPECT_NE(run.LastDayInfo->InfoLayerPlanet, mode.StartParameters.InfoLayerPlanet);
  EXPECT_EQ(run.LastDayInfo->InfoLayerPlanet->LayerWater, 0.8f);
  EXPECT_EQ(run.StartDate, ToSavedDate(host.now));
  EXPECT_EQ(listener.told.size(), 7u);

  // A growth pays only if it beats an earlier record while the main parameter is above its start.
  // 50 has no record before it, 40 is lower than 50, and 60 comes while the parameter still equals
  // the start of 2000. Raising it to 2001 lets 70 pay.
  EXPECT_FALSE(store.NewGrowth(50)) << "the first record pays nothing";
  EXPECT_FALSE(store.NewGrowth(40));
  EXPECT_FALSE(store.NewGrowth(60)) << "the planet is not above its start";
  store.ChangeLastMainParameter(1, false);
  EXPECT_TRUE(store.NewGrowth(70));
  EXPECT_EQ(run.MaxGrowth, 70.0f);
}

// Has a row for a single statistic, with threshold 1000, and none for the others, so the store
// must cope with an empty answer.
struct AchievementCounter : IAchievementSource {
  std::optional<AchievementRow> FirstRow(StatisticValues statistic) const override {
    if (statistic != StatisticValues::GrowthEcology1000ToDay10) return std::nullopt;
    return AchievementRow{1000, statistic};
  }
  void Increment(StatisticValues statistic) override { counted.push_back(statistic); }
  std::vector<StatisticValues> counted;
};

TEST_F(ProfileOperationsTest, TheGrowthWindowHoldsTenDaysAndFeedsTheGrowthAchievements) {
  AchievementCounter achievements;
  store.AddAchievementSource(achievements);
  for (int day = 1; day <= 11; ++day) {
    // A new day id has to come before the growth is entered, because growth is filed under the
    // current day.
    store.GenerateDateId();
    store.CheckAchievements(90);
  }
  const auto& window = store.VerdantOrbData()->LastGrowthTenDays;
  // Eleven days were entered and the window keeps ten, dropping the oldest. The sum is 10 * 90 =
  // 900.
  ASSERT_EQ(window.size(), 10u);
  EXPECT_EQ(window.front()->IdDay, 1);
  EXPECT_EQ(window.back()->IdDay, 10);
  EXPECT_TRUE(achievements.counted.empty()) << "ten days of 90 stay below 1000";

  // No new day was generated, so 100 joins the entry of day 10, making 90 + 100 = 190, and the
  // window does not grow. The sum becomes 900 + 100 = 1000, which meets the threshold exactly and
  // counts once.
  store.CheckAchievements(100);
  EXPECT_EQ(window.size(), 10u);
  EXPECT_EQ(window.back()->Growth, 190.0f);
  EXPECT_THAT(achievements.counted, ElementsAre(StatisticValues::GrowthEcology1000ToDay10));
}

/// The five ten-day statistics, each with a threshold of its own: 100, 200, 300, 400 and 500.
struct TenDayThresholds : IAchievementSource {
  std::optional<AchievementRow> FirstRow(StatisticValues statistic) const override {
    // The threshold follows from the position in kTenDay: the second entry has index 1 and gets
    // 100 * (1 + 1) = 200. The figures in the statistic names play no part.
    const auto found = std::ranges::find(kTenDay, statistic);
    if (found == std::end(kTenDay)) return std::nullopt;
    return AchievementRow{static_cast<int>(100 * (found - std::begin(kTenDay) + 1)), statistic};
  }
  void Increment(StatisticValues statistic) override { counted.push_back(statistic); }

  // Reordering this list changes the thresholds and the expected order of the counts.
  static constexpr StatisticValues kTenDay[] = {
      StatisticValues::GrowthEcology1000ToDay10, StatisticValues::GrowthEcology5000ToDay10,
      StatisticValues::GrowthEcology10000ToDay10, StatisticValues::GrowthEcology50000ToDay10,
      StatisticValues::GrowthEcology100000ToDay10};
  std::vector<StatisticValues> counted;
};

TEST_F(ProfileOperationsTest, EachTenDayStatisticCountsOnEveryChangeThatLeavesTheWindowAtItsThreshold) {
  TenDayThresholds achievements;
  store.AddAchievementSource(achievements);
  store.GenerateDateId();
  store.CheckAchievements(250);
  // 250 passes 100 and 200 but falls short of 300.
  EXPECT_THAT(achievements.counted, ElementsAre(StatisticValues::GrowthEcology1000ToDay10,
                                                StatisticValues::GrowthEcology5000ToDay10));
  achievements.counted.clear();
  store.GenerateDateId();
  store.CheckAchievements(250);
  EXPECT_THAT(
      achievements.counted,
      ElementsAre(StatisticValues::GrowthEcology1000ToDay10, StatisticValues::GrowthEcology5000ToDay10,
                  StatisticValues::GrowthEcology10000ToDay10, StatisticValues::GrowthEcology50000ToDay10,
                  StatisticValues::GrowthEcology100000ToDay10))
      << "500 over two days reaches the last threshold, and each is counted again";
}

TEST_F(ProfileOperationsTest, PlanetStatisticsAndAchievementRewardsAreCounted) {
  // A win counts as a start as well, without a separate call. Figures are kept per planet and
  // mode, so the starts of the default mode below begin from zero.
  store.AddWinStatisticPlanet(NamePlanet::Earth, ModeGame::RedBook);
  const auto won = store.GetStatisticPlanet(NamePlanet::Earth, ModeGame::RedBook);
  EXPECT_EQ(won->CountStartGame, 1);
  EXPECT_EQ(won->CountCompleted, 1);
  store.StartStatisticPlanet(NamePlanet::Earth, ModeGame::Default);
  store.StartStatisticPlanet(NamePlanet::Earth, ModeGame::Default);
  const auto started = store.GetStatisticPlanet(NamePlanet::Earth, ModeGame::Default);
  EXPECT_EQ(started->CountStartGame, 2);
  EXPECT_EQ(started->CountCompleted, 0);

  store.AddGetAchievement(AchievementNames::Win5, false);
  store.AddGetAchievement(AchievementNames::Win5, true);
  EXPECT_TRUE(store.IsGetAchievement(AchievementNames::Win5));
  EXPECT_FALSE(store.IsGetAchievement(AchievementNames::Win1));
  // No call to Save stands between the two additions and this read, yet the file already has them.
  // The same achievement is listed twice, so the list is not a set.
  EXPECT_THAT(OnDisk(File())->PlayerData->GetAchievement,
              ElementsAre(AchievementNames::Win5, AchievementNames::Win5));

  store.AddListMainParameter(5);
  // Replaces the whole list, dropping the 5 added before; the next addition goes at the end.
  store.SetListMainParameters({1, 2});
  store.AddListMainParameter(3);
  EXPECT_THAT(store.VerdantOrbData()->MainParametersList, ElementsAre(1.0f, 2.0f, 3.0f));
}

TEST_F(ProfileOperationsTest, ModificatorsAndPlayerEventsKeepTheirLevels) {
  std::vector<int> upgrades;
  store.onModificatorUpgraded.Connect(store,
                                      [&](int, ModificatorType, int level) { upgrades.push_back(level); });
  // Upgrading a modificator that has no entry neither creates one nor raises the signal, but it
  // does mark the profile dirty. Once an entry with level 1 exists, the same call takes it to 2
  // and reports that level.
  store.UpgradeModificator(ModificatorType::Mod2);
  EXPECT_TRUE(upgrades.empty());
  EXPECT_TRUE(store.IsDataDirty());
  EXPECT_FALSE(store.GetModificatorInfo(ModificatorType::Mod2));
  store.SetModificatorInfo(ModificatorType::Mod2, 1, 10);
  store.UpgradeModificator(ModificatorType::Mod2);
  EXPECT_THAT(upgrades, ElementsAre(2));

  Settle();
  // The first look at an event makes an entry at level 1 and marks the profile dirty, but leaves
  // IsSave down. Raising the level of an unseen event starts from that same 1, gives 2 and sets
  // IsSave.
  EXPECT_EQ(store.GetLevel(EventPlayerType::Event4), 1);
  EXPECT_TRUE(store.IsDataDirty());
  EXPECT_FALSE(store.GetEventDate(EventPlayerType::Event4)->IsSave);
  store.EventLevelUp(EventPlayerType::Event5);
  EXPECT_EQ(store.GetLevel(EventPlayerType::Event5), 2);
  EXPECT_TRUE(store.GetEventDate(EventPlayerType::Event5)->IsSave);

  EXPECT_TRUE(store.IsLockEvents(EventPlayerType::Event1));
  store.UnlockEvent(EventPlayerType::Event1);
  store.UnlockEvent(EventPlayerType::Event1);
  EXPECT_FALSE(store.IsLockEvents(EventPlayerType::Event1));
  EXPECT_EQ(store.PlayerData()->UnlockEventTypes.size(), 2u);
}

TEST_F(ProfileOperationsTest, EventRunsAreMadeOnFirstUse) {
  Settle();
  EXPECT_FALSE(store.IsUserActivateEvent(EventPlayerType::Event2));
  EXPECT_FALSE(store.IsDataDirty()) << "looking up a run marks nothing";
  store.ActivateEvent(EventPlayerType::Event2);
  EXPECT_TRUE(store.IsUserActivateEvent(EventPlayerType::Event2));
  // Starting the period takes back the player's own activation and sets IsActivate instead.
  store.StartEventPeriod(EventPlayerType::Event2, 3, 8, 2, true);
  const auto run = store.GetInfoActivateEvent(EventPlayerType::Event2);
  EXPECT_FALSE(run->UserActivate);
  EXPECT_TRUE(run->IsActivate);
  EXPECT_EQ(run->EndDayId, 8);
  EXPECT_EQ(run->LvlStart, 2);

  store.ActivateEvent(EventGameType::EventGame7, 4, 9, false);
  const auto gameEvent = store.GetInfoActivateEvent(EventGameType::EventGame7);
  EXPECT_TRUE(gameEvent->IsActivate) << "a new entry starts active whatever it is told";
  EXPECT_EQ(gameEvent->CountStart, 1);
  // For an entry that already exists the flag is obeyed: the days are replaced, the event goes
  // inactive and the start count stays at 1. A later call with true raises it to 2.
  store.ActivateEvent(EventGameType::EventGame7, 12, 15, false);
  EXPECT_FALSE(gameEvent->IsActivate);
  EXPECT_EQ(gameEvent->CountStart, 1);
  EXPECT_EQ(gameEvent->StartDayId, 12);
  store.ActivateEvent(EventGameType::EventGame7, 20, 25, true);
  EXPECT_EQ(gameEvent->CountStart, 2);
  EXPECT_EQ(store.GetInfoActivateEvent(EventGameType::EventGame8)->CountStart, 0);

  store.SetConditionGameEventStart(30, 17);
  EXPECT_EQ(store.VerdantOrbData()->EventGameConditionStart->TimerGameEvent,
            ToSavedDate(host.now.AddSeconds(30)));
  EXPECT_EQ(store.VerdantOrbData()->EventGameConditionStart->IdDayCanStart, 17);
}

TEST_F(ProfileOperationsTest, BlockedEventsAndDefenceWindowsCountFromTheCurrentDay) {
  // The day counts below start from the id of the last day, so writing it moves the current day.
  store.LastDayInfo()->id = 10;
  store.SetBlockEvent(true, 5);
  EXPECT_EQ(store.GetBlockEventData()->EndDayId, 15);
  EXPECT_EQ(store.GetBlockEventData()->CountDay, 5);
  store.LastDayInfo()->id = 12;
  // A block still in force is extended from its end, not from today: 15 + 3 = 18. The count is
  // then worked out anew from day 12, 18 - 12 = 6.
  store.SetBlockEvent(true, 3);
  EXPECT_EQ(store.GetBlockEventData()->EndDayId, 18);
  EXPECT_EQ(store.GetBlockEventData()->CountDay, 6);
  // Lifting the block clears the end day, and the 3 passed along has no effect on it.
  store.SetBlockEvent(false, 3);
  EXPECT_FALSE(store.GetBlockEventData()->Activate);
  EXPECT_EQ(store.GetBlockEventData()->EndDayId, 0);

  // The window runs from the day given, 20 + 4 = 24, while CurrentDay records the last day, 12.
  store.SetShieldData(20, 4);
  store.SetPlantProtectionData(30, 2);
  store.SetPartStateDefense(12, StateDefenseEnum::Rocket, PartDefenseEnum::Two);
  const VerdantOrbData& run = *store.VerdantOrbData();
  EXPECT_EQ(run.ShieldStateData->CurrentDay, 12);
  EXPECT_EQ(run.ShieldStateData->EndDayId, 24);
  EXPECT_EQ(run.PlantProtectionStateData->StartDayId, 30);
  EXPECT_EQ(run.PlantProtectionStateData->EndDayId, 32);
  EXPECT_EQ(run.DefenseStateData->PartNextDefense, PartDefenseEnum::Two);
}

TEST_F(ProfileOperationsTest, AmmunitionStaysWithinItsCapacity) {
  store.SetMaxBullet(10);
  store.AddBullet(2);
  log.told.clear();
  // 2 - 3 is held at 0, and the report shows the value reached, not the one asked for.
  store.AddBullet(-3);
  EXPECT_EQ(log.told, (Changes{{0, 2}}));
  EXPECT_FALSE(store.SpendBullet(1));
  store.AddBullet(8);
  // 8 + 5 = 13 is cut to the capacity of 10, where ordinary money would refuse the addition.
  store.AddBullet(5);
  EXPECT_EQ(store.Bullet(), 10);
  EXPECT_TRUE(store.IsFullBullet());

  // Lowering the capacity takes the surplus away, and raising it gives nothing back. The second
  // change is still reported, as {6, 6}.
  store.SetMaxBullet(6);
  EXPECT_EQ(store.Bullet(), 6);
  store.SetMaxBullet(12);
  EXPECT_EQ(store.Bullet(), 6);
  EXPECT_EQ(log.told.back(), (std::pair<int64_t, int64_t>(6, 6)));
  EXPECT_TRUE(store.SpendBullet(2));
  EXPECT_EQ(log.told.back(), (std::pair<int64_t, int64_t>(4, 6)));

  host.now = host.now.AddSeconds(5);
  store.CreateTimeRepairBullet();
  EXPECT_EQ(store.GetTimerBullet(), ToSavedDate(host.now));
  store.UpgradeGun();
  store.UpgradeBullet();
  EXPECT_EQ(store.PlayerData()->InfoGunData->LvlGun, 2);
  EXPECT_EQ(store.PlayerData()->InfoGunData->LvlBullet, 2);
}

TEST_F(ProfileOperationsTest, TutorialStepsAndBonusesAreMadeOnFirstUse) {
  // Asking about a step makes its entry. Step8 is completed without being asked about first, so
  // completing must make one too.
  EXPECT_FALSE(store.IsCompletedTutor(StepTutorEnum::Step7));
  EXPECT_EQ(store.PlayerData()->InfoTutors.size(), 1u);
  store.SetCompletedTutor(StepTutorEnum::Step7);
  store.SetCompletedTutor(StepTutorEnum::Step8);
  EXPECT_TRUE(store.IsCompletedTutor(StepTutorEnum::Step7));
  EXPECT_TRUE(store.IsCompletedTutor(StepTutorEnum::Step8));

  // Bonuses start at level 0, unlike player events, which start at 1.
  EXPECT_EQ(store.GetLevel(BonusStaticType::EventDamage), 0);
  store.BonusLevelUp(BonusStaticType::EventDamage);
  store.BonusLevelUp(BonusStaticType::CashBonus);
  EXPECT_EQ(store.GetLevel(BonusStaticType::EventDamage), 1);
  EXPECT_EQ(store.GetLevel(BonusStaticType::CashBonus), 1);
}

TEST_F(ProfileOperationsTest, ItemStacksAreKeyedByTypeLevelAndEvent) {
  using I = ItemsTypeEnum;
  using E = EventPlayerType;
  store.AddItem(I::ItemEvent, E::Event1, 2, 3);
  store.AddItem(I::ItemEvent, E::Event2, 1, 3);
  // Joins the first stack, 2 + 4 = 6, because type, event and level all agree. A different event
  // or level opens a stack of its own, which makes three.
  store.AddItem(I::ItemEvent, E::Event1, 4, 3);
  store.AddItem(I::ItemEvent, E::Event1, 1, 4);
  const auto& stacks = store.PlayerData()->ItemSave;
  ASSERT_EQ(stacks.size(), 3u);
  EXPECT_EQ(stacks[0]->count, 6);
  // Taking 10 from a stack of 6 removes the stack; no negative count is left.
  store.RemoveItem(I::ItemEvent, E::Event1, 10, 3);
  EXPECT_EQ(stacks.size(), 2u);
  Settle();
  // Removing an item that is not held changes no stack but still marks the profile dirty.
  store.RemoveItem(I::ItemMoney, E::None, 1, 1);
  EXPECT_TRUE(store.IsDataDirty());

  const auto inForce = store.ActivateItem(I::ItemArmageddon, E::None, 2, 5, 9);
  ASSERT_TRUE(inForce);
  // Level 2 is already in force, so a second activation returns nothing even with other days.
  // Level 3 may run beside it.
  EXPECT_FALSE(store.ActivateItem(I::ItemArmageddon, E::None, 2, 6, 10));
  EXPECT_TRUE(store.ActivateItem(I::ItemArmageddon, E::None, 3, 6, 10));
  EXPECT_EQ(store.GetInfoActivateItem(I::ItemArmageddon, 2), inForce);
  // No level is given, and one entry goes: level 2, which was activated first. Level 3 stays in
  // force.
  store.DeactivateItem(I::ItemArmageddon, E::None);
  EXPECT_FALSE(store.GetInfoActivateItem(I::ItemArmageddon, 2));
  EXPECT_TRUE(store.GetInfoActivateItem(I::ItemArmageddon, 3));
}

TEST_F(ProfileOperationsTest, BoxesFillTheFirstEmptySlotAndLeaveEmptySlotsInPlace) {
  // Makes sure the first slot is empty, so that the loop can fill slots 0 to 3 in order.
  store.RemoveBox(0);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(store.AddBox(TypeBoxEnum::Silver, 60), slot);
  EXPECT_EQ(store.AddBox(TypeBoxEnum::Gold, 60), -1);
  EXPECT_TRUE(store.RemoveBox(2));
  EXPECT_FALSE(store.RemoveBox(2));
  EXPECT_FALSE(store.RemoveBox(7));
  // Slot 2 was emptied between filled ones and is used again, so the other boxes keep their
  // indexes.
  EXPECT_EQ(store.AddBox(TypeBoxEnum::Platinum, 120), 2);
  const auto slot = store.GetInfoBox(2);
  EXPECT_EQ(slot->typeBox, TypeBoxEnum::Platinum);
  EXPECT_EQ(slot->timeOpen, ToSavedDate(host.now.AddSeconds(120)));
  // The change is relative to the opening time already set: 120 - 100 leaves 20 seconds from now.
  store.ChangeTimeBox(2, -100);
  EXPECT_EQ(slot->timeOpen, ToSavedDate(host.now.AddSeconds(20)));
  EXPECT_FALSE(store.GetInfoBox(9)) << "four slots are all there are";
}

TEST_F(ProfileOperationsTest, SavedLevelsAreBroughtWithinTheTablesTheyAreToldOf) {
  // The setters accept levels beyond the tables, which is how this test gets values for
  // ClampToTables to bring down.
  store.SetModificatorInfo(ModificatorType::Mod1, 14, 10);
  store.SetLevelEvent(EventPlayerType::Event3, 9);
  store.SetLevelBonus(BonusStaticType::ShieldPenetration, 30);
  store.PlayerData()->InfoGunData->LvlGun = 40;
  store.AddItem(ItemsTypeEnum::ItemMoney, EventPlayerType::None, 2, 12);
  store.AddItem(ItemsTypeEnum::ItemMoney, EventPlayerType::None, 3, 10);

  TableLimits limits;
  limits.modificatorLevels[ModificatorType::Mod1] = 8;
  limits.eventLevels[EventPlayerType::Event3] = 5;
  limits.bonusLevels[BonusStaticType::ShieldPenetration] = 10;
  limits.gunLevels = 6;
  limits.itemLevels = 10;
  // Levels above a limit drop to it, such as 14 to 8. The item stack of level 12 drops to 10,
  // where a stack already exists, so the two must be merged to keep one stack per key: 2 + 3 = 5.
  store.ClampToTables(limits);

  EXPECT_EQ(store.GetModificatorInfo(ModificatorType::Mod1)->Level, 8);
  EXPECT_EQ(store.GetLevel(EventPlayerType::Event3), 5);
  EXPECT_EQ(store.GetLevel(BonusStaticType::ShieldPenetration), 10);
  EXPECT_EQ(store.PlayerData()->InfoGunData->LvlGun, 6);
  ASSERT_EQ(store.PlayerData()->ItemSave.size(), 1u) << "stacks that became alike are one";
  EXPECT_EQ(store.PlayerData()->ItemSave[0]->count, 5);
  EXPECT_TRUE(store.IsDataDirty());
}

}  // namespace
}  // namespace verdantOrb::testing_data
