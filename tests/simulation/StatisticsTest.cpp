/*
 * Checks when the history of the main value gains an entry and when the tutorial tips are asked
 * for. Both depend on the days counted by OnDateChange, which the tests call directly instead of
 * letting the clock run. The day number and the history must be in the store before Init, which
 * fills a short history and settles where the count starts. Tips arrive through onTipWanted and
 * are kept in order in `wanted`.
 */
#include <gmock/gmock.h>

#include <vector>

#include "RulesFixture.h"
#include "simulation/statistics/StatisticsController.h"

namespace verdantOrb::testing_rules {
namespace {

class StatisticsTest : public RulesFixture {
 protected:
  StatisticsTest() {
    StartRun();
    statistics.onTipWanted.Connect(statistics, [this](StepTutorEnum step) { wanted.push_back(step); });
  }

  void StartOnDay(int day, std::vector<float> history) {
    store.LastDayInfo()->id = day;
    store.SetListMainParameters(std::move(history));
    statistics.Init({});
  }

  void PassDays(int count) {
    for (int i = 0; i < count; ++i) statistics.OnDateChange({});
  }

  size_t HistorySize() const { return store.VerdantOrbData()->MainParametersList.size(); }

  StatisticsController& statistics = Spawn<StatisticsController>();
  std::vector<StepTutorEnum> wanted;
};

TEST_F(StatisticsTest, AShortHistoryIsFilledAndTheNextEntryWaitsAWholeMonthMore) {
  StartOnDay(100, {});
  EXPECT_EQ(HistorySize(), 4u) << "100 / 31 + 1 entries";
  EXPECT_THAT(store.VerdantOrbData()->MainParametersList, testing::Each(store.MainParameter()));
  PassDays(60);
  // Filling puts the count a month back: 61 days pass before the next entry, where 31 is the usual
  // distance between two.
  EXPECT_EQ(HistorySize(), 4u);
  PassDays(1);
  EXPECT_EQ(HistorySize(), 5u);
}

TEST_F(StatisticsTest, AWholeHistoryCountsFromTheDayNumber) {
  // 40 / 31 + 1 = 2, so these two entries are already all that day 40 calls for.
  StartOnDay(40, {1, 2});
  EXPECT_EQ(HistorySize(), 2u) << "nothing is added to a whole history";
  PassDays(1);
  EXPECT_EQ(HistorySize(), 3u) << "day 40 is past a month, so the first new day adds an entry";
  PassDays(30);
  EXPECT_EQ(HistorySize(), 3u);
  PassDays(1);
  EXPECT_EQ(HistorySize(), 4u);
}

TEST_F(StatisticsTest, TheEventsTipComesAfterTwentyDaysAndTheTappingTipAfterThirty) {
  StartOnDay(0, {});
  PassDays(19);
  EXPECT_THAT(wanted, testing::IsEmpty());
  PassDays(1);
  EXPECT_THAT(wanted, testing::ElementsAre(StepTutorEnum::Step6));
  PassDays(10);
  // Step6 came on day 20 and is not repeated on each of the ten days that follow.
  EXPECT_THAT(wanted, testing::ElementsAre(StepTutorEnum::Step6, StepTutorEnum::Step5));
  // While it is not done, the events tip is asked for again thirteen days after the last time.
  PassDays(13);
  EXPECT_THAT(wanted, testing::ElementsAre(StepTutorEnum::Step6, StepTutorEnum::Step5, StepTutorEnum::Step6));
}

TEST_F(StatisticsTest, OpeningTheEventsTabBringsItsTipForwardUnlessItIsDone) {
  StartOnDay(0, {});
  PassDays(3);
  statistics.CheckEvent(true);
  EXPECT_THAT(wanted, testing::ElementsAre(StepTutorEnum::Step6));
  store.SetCompletedTutor(StepTutorEnum::Step6);
  store.SetCompletedTutor(StepTutorEnum::Step5);
  // With both steps done, neither opening the tab nor the 40 days after it asks for a tip again.
  statistics.CheckEvent(true);
  PassDays(40);
  EXPECT_THAT(wanted, testing::ElementsAre(StepTutorEnum::Step6));
}

TEST_F(StatisticsTest, AValueIsNamedByItsFirstRow) {
  StatisticsInfoConfig config;
  // Two rows share a type: the first one wins, and a type with no row gives an empty result.
  config.StatisticInfos = {{ParameterType::Growth, "growth", "a"}, {ParameterType::Growth, "other", "b"}};
  statistics.Init(config);
  ASSERT_TRUE(statistics.GetStatisticInfo(ParameterType::Growth));
  EXPECT_EQ(statistics.GetStatisticInfo(ParameterType::Growth)->KeyName, "growth");
  EXPECT_FALSE(statistics.GetStatisticInfo(ParameterType::Decline));
}

}  // namespace
}  // namespace verdantOrb::testing_rules
