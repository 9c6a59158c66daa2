/*
 * Drives the achievements controller with a small catalogue and checks when a limit counts as
 * reached. Statistics begin from the values in the settings, are raised by Increment and are
 * compared with the limits of the entries; a newly earned entry goes to the listener once. Entries
 * completed by the game service raise the statistic too, without telling the listener, and are
 * marked as collected in DataManager. The settings file is written with a delay, so its test runs
 * time and flushes before it reads the result. Description texts are tried on tables written for
 * the purpose.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "engine/files/Files.h"
#include "engine/files/SettingsStore.h"
#include "services/achievements/AchievementsController.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

using testing::ElementsAre;

// Keeps each call as its own list, so a test can tell one report of two achievements from two
// reports.
struct EarnedLog : IAchievementGlobalEarnedListener {
  void AchievementsEarned(const std::vector<AchievementNames>& achEarned) override {
    calls.push_back(achEarned);
  }
  std::vector<std::vector<AchievementNames>> calls;
};

AchievementInfo Entry(AchievementNames id, StatisticValues stat, int limit, bool isBlock = false) {
  AchievementInfo info;
  info.Id = id;
  info.StatValue = stat;
  info.Limit = limit;
  // The service id is built from the name, which is why the service's answer below names
  // service.Shoot50.
  info.GooglePlayServiceId = "service." + NameOf(id);
  info.isBlock = isBlock;
  return info;
}

class AchievementsTest : public testing_support::EngineTest {
 protected:
  AchievementsController& Start() {
    AchievementsController& controller = Spawn<AchievementsController>();
    // Two entries share ShootN with limits 10 and 50, so one statistic can earn the first and
    // leave the second open. WinModeRedBook is the blocked one.
    controller.Init(
        {.Achievements = {Entry(AchievementNames::Shoot10, StatisticValues::ShootN, 10),
                          Entry(AchievementNames::Shoot50, StatisticValues::ShootN, 50),
                          Entry(AchievementNames::WinModeRedBook, StatisticValues::WinModeRedBook, 1, true),
                          Entry(AchievementNames::Win1, StatisticValues::WinN, 1)}});
    RunFrames(1);
    return controller;
  }

  static std::vector<AchievementNames> Ids(const std::vector<AchievementData>& table) {
    std::vector<AchievementNames> ids;
    for (const auto& row : table) ids.push_back(row.Info.Id);
    return ids;
  }
};

TEST_F(AchievementsTest, ALimitReachedEarnsOnceTellsTheListenerAndStoresTheStatistic) {
  // Stored before Start, so the count begins at 7 and the third increment makes 10, the limit of
  // Shoot10.
  engine::Settings().SetInt("ShootN", 7);
  AchievementsController& controller = Start();
  EarnedLog log;
  controller.SetAchievementListener(&log);

  controller.Increment(StatisticValues::ShootN, 1);
  controller.Increment(StatisticValues::ShootN, 1);
  EXPECT_TRUE(log.calls.empty());
  controller.Increment(StatisticValues::ShootN, 1);
  EXPECT_THAT(log.calls, ElementsAre(ElementsAre(AchievementNames::Shoot10)));
  EXPECT_EQ(engine::Settings().GetInt("ShootN"), 10);
  controller.Increment(StatisticValues::ShootN, 1);
  EXPECT_EQ(log.calls.size(), 1U) << "an earned achievement is not earned again";

  const auto rows = controller.GetAchievements(StatisticValues::ShootN);
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_TRUE(rows[0].Earned);
  // The statistic is now 11: 11 of 10 is capped at 1, and Shoot50 stands at 11 of 50.
  EXPECT_FLOAT_EQ(rows[0].Percent, 1);
  EXPECT_FLOAT_EQ(rows[1].Percent, 11.0f / 50);
  // The log is a local, so the controller must let go of its address before the test ends.
  controller.SetAchievementListener(nullptr);
}

TEST_F(AchievementsTest, ABlockedAchievementIsInNoTableAndIsNeverEarned) {
  AchievementsController& controller = Start();
  EarnedLog log;
  controller.SetAchievementListener(&log);
  controller.Increment(StatisticValues::WinModeRedBook, 1);
  EXPECT_TRUE(log.calls.empty());
  EXPECT_FALSE(controller.IsEarned(AchievementNames::WinModeRedBook));
  EXPECT_THAT(Ids(controller.GetAchievementsTable()),
              ElementsAre(AchievementNames::Shoot10, AchievementNames::Shoot50, AchievementNames::Win1));
  EXPECT_FALSE(controller.FirstRow(StatisticValues::WinModeRedBook));
  controller.SetAchievementListener(nullptr);
}

TEST_F(AchievementsTest, WhatTheServiceCompletedIsRaisedEarnedAndCollectedAndStaysSoAfterARestart) {
  // The collected mark is kept in DataManager, so it is created and given frames before the
  // controller starts.
  DataManager::Instance();
  RunFrames(2);
  {
    AchievementsController& controller = Start();
    EarnedLog log;
    controller.SetAchievementListener(&log);
    // Shoot50 lifts ShootN to its limit of 50. Win1 is not completed and changes nothing; an id
    // outside the catalogue is passed over.
    controller.CheckGetAchievement(
        std::vector<GameServices::PlatformAchievement>{{.id = "service.Shoot50", .completed = true},
                                                       {.id = "service.Win1", .completed = false},
                                                       {.id = "other"}});
    EXPECT_TRUE(log.calls.empty()) << "no popup for what the service brought";
    EXPECT_EQ(controller.Value(StatisticValues::ShootN), 50);
    EXPECT_TRUE(controller.IsEarned(AchievementNames::Shoot50));
    EXPECT_FALSE(controller.IsEarned(AchievementNames::Win1));
    EXPECT_TRUE(DataManager::Instance().IsGetAchievement(AchievementNames::Shoot50));
    controller.CheckGetAchievement(std::nullopt);
    controller.SetAchievementListener(nullptr);
  }
  RestartEngine();
  AchievementsController& again = Start();
  EXPECT_TRUE(again.IsEarned(AchievementNames::Shoot50));
  EXPECT_TRUE(again.IsEarned(AchievementNames::Shoot10))
      << "the raised statistic earns the lower limit at start";
}

TEST_F(AchievementsTest, ManyIncrementsCostOneDelayedWriteOfTheSettings) {
  AchievementsController& controller = Start();
  // Lets writes left from the start land first, so that the file can be compared.
  RunSeconds(25);
  const engine::Path file = dataFolder.path / "settings.json";
  const auto before = engine::ReadFile(file);
  for (int i = 0; i < 200; ++i) controller.Increment(StatisticValues::ClearSky, 1);
  RunFrames(1);
  EXPECT_EQ(engine::ReadFile(file), before) << "no write for each increment";
  RunSeconds(25);
  engine::Settings().Flush();  // The delayed write runs on another thread: wait for it to land.
  EXPECT_THAT(engine::ReadFile(file).value_or(""), testing::ContainsRegex("\"ClearSky\": ?200"));
}

/// Descriptions on tables of the test's own.
class AchievementDescriptionTest : public testing_support::EngineTest {
 protected:
  AchievementDescriptionTest() {
    host.resourceFolder = tables.path;
    for (const char* table : {"Localization", "LocalizationNews"}) {
      tables.Write(fmt::format("text/{}.xml", table), R"(<Table>
        <fire EN="Fire {0} times" RU="Fire {0} RU" DE="Fire {0} DE"/>
        <hold EN="Hold until {1}" RU="Hold {1} RU" DE="Hold {1} DE"/>
        <broken EN="Broken {" RU="-" DE="-"/>
      </Table>)");
    }
    engine::Settings().SetInt("language", 1);
  }

  testing_support::TempFolder tables;
};

TEST_F(AchievementDescriptionTest, TheLimitAndTheThresholdComeFromTheConfigurationInGroupsThatStayOnALine) {
  AchievementInfo info = Entry(AchievementNames::Shoot1000, StatisticValues::ShootN, 1000);
  info.HelperValue = 400000;
  // Limit fills {0} and HelperValue fills {1}, in groups of three split by a no-break space, so a
  // number is not cut at a line end. A malformed pattern comes back as it stands, and an unknown
  // key gives no text.
  const std::pair<const char*, const char*> cases[] = {{"fire", "Fire 1\u00a0000 times"},
                                                       {"hold", "Hold until 400\u00a0000"},
                                                       {"broken", "Broken {"},
                                                       {"missing", ""}};
  for (const auto& [key, text] : cases) {
    info.DescriptionKey = key;
    EXPECT_EQ(DescriptionOf(info), text) << key;
  }
}

}  // namespace
}  // namespace verdantOrb
