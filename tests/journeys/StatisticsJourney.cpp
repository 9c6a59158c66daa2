// The statistics that the game counts by itself as a run goes on: the planet's layers day by day, the growth
// of ten days, and every upgrade taken to its top. Each is read where the settings store wrote it.
// Shots, rockets shot down, boxes, crafting, spins, event starts and wins are counted by the gun, analytics
// and achievements journeys.
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "journeys/RecordedEvents.h"
#include "journeys/RunEntry.h"
#include "playtest/Playtest.h"
#include "services/achievements/AchievementsController.h"

namespace {

using journeys::ClearPopups;
using journeys::EnterRun;
using playtest::Playtest;
using verdantOrb::AchievementsController;
using verdantOrb::DataManager;
using verdantOrb::EventPlayerType;
using verdantOrb::ModificatorType;
using verdantOrb::StatisticValues;

class StatisticsJourney : public journeys::ConsentedDevice {
 protected:
  static int Value(StatisticValues statistic) { return AchievementsController::Instance().Value(statistic); }
  static verdantOrb::VerdantGame& Root() { return verdantOrb::VerdantGame::Instance(); }

  static void SetLayers(float air, float clouds, float water, float ground) {
    auto& layers = *DataManager::Instance().LastDayInfo()->InfoLayerPlanet;
    layers.LayerAir = air;
    layers.LayerClouds = clouds;
    layers.LayerWater = water;
    layers.LayerGround = ground;
  }

  int Stored(const std::string& name) const { return journeys::StoredStatistic(dataFolder.path, name); }

  /// A saved run in which every modificator and event is at its top but the first of each, one level below.
  void RaiseAllButTheFirstToTheirTop() {
    Playtest game(Device());
    EnterRun(game);
    ASSERT_EQ(game.Until("ScreenModificators/Mod1/upgradeButton", 10), std::nullopt);
    for (const auto& record : DataManager::Instance().VerdantOrbData()->ModficatorsInformation) {
      record->Level =
          record->ModificatorType == ModificatorType::Mod1 ? record->MaxLevel - 1 : record->MaxLevel;
    }
    auto& events = Root().EventController();
    for (const auto& entry : events.Catalogue()) {
      const EventPlayerType type = entry.eventPlayerType;
      for (int i = 0; i < 100 && !events.IsMaxLevelEvent(type); ++i) {
        DataManager::Instance().EventLevelUp(type);
      }
      if (type == EventPlayerType::Event1) {
        DataManager::Instance().GetEventDate(type)->Lvl -= 1;
        ASSERT_FALSE(events.IsMaxLevelEvent(type));
      }
    }
    DataManager::Instance().SetDataDirty();
    game.Wait(2);  // The profile is written a second after a change.
  }

  /// The rows are built from that run, with money for every upgrade.
  static void ContinueAtTheTop(Playtest& game) {
    ContinueRun(game);
    ClearPopups(game, 3);
    ASSERT_EQ(game.Until("ScreenModificators/Mod1/upgradeButton", 10), std::nullopt);
    DataManager::Instance().SetMoney(1000000000000);
    DataManager::Instance().SetHardMoney(1000000);
    EXPECT_EQ(Value(StatisticValues::UpgradeFullAllMod), 0);
    EXPECT_EQ(Value(StatisticValues::UpgradeFullAllEvent), 0);
  }

  /// The last modificator upgrade, left to run out its time or sped up for crystals.
  static void FinishModificator(Playtest& game, bool isTimed) {
    ASSERT_EQ(game.Tap("ScreenModificators/Mod1/upgradeButton"), std::nullopt);
    ASSERT_TRUE(DataManager::Instance().GetModificatorInfo(ModificatorType::Mod1)->IsUpgrade);
    if (isTimed) {
      game.Away(30 * 86400);
      game.Wait(1);
    } else {
      ASSERT_EQ(game.Until("ScreenModificators/Mod1/speedingButton", 1), std::nullopt);
      ASSERT_EQ(game.Tap("ScreenModificators/Mod1/speedingButton"), std::nullopt);
    }
    ClearPopups(game, 3);  // the daily bonus of a new day, the award
    const auto record = DataManager::Instance().GetModificatorInfo(ModificatorType::Mod1);
    ASSERT_FALSE(record->IsUpgrade);
    EXPECT_EQ(record->Level, record->MaxLevel);
  }

  /// The last event upgrade, on the events tab, left to run out its time or sped up for crystals.
  static void FinishEvent(Playtest& game, bool isTimed) {
    ASSERT_EQ(game.Tap("ScreenBottomBar/ButtonEvents"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenEvents/Event1/upgradeButton", 5), std::nullopt);
    ASSERT_EQ(game.Tap("ScreenEvents/Event1/upgradeButton"), std::nullopt);
    if (isTimed) {
      game.Away(30 * 86400);
      game.Wait(1);
    } else {
      ASSERT_EQ(game.Until("ScreenEvents/Event1/speedingButton", 1), std::nullopt);
      ASSERT_EQ(game.Tap("ScreenEvents/Event1/speedingButton"), std::nullopt);
    }
    ClearPopups(game, 3);
    EXPECT_TRUE(Root().EventController().IsMaxLevelEvent(EventPlayerType::Event1));
  }
};

TEST_F(StatisticsJourney, EachDayCountsItsLayersAndShotsThatSeedPeopleCountTheGrowthOfTenDays) {
  {
    Playtest game(Device());
    EnterRun(game);
    ASSERT_EQ(game.Until("ScreenBottomBar/ButtonModeDestroyer", 10), std::nullopt);
    DataManager& store = DataManager::Instance();
    // The mode's restriction keeps the layers in a band of the population's share of the way to the win. In
    // its top band the sky and the ground may reach 1 and the water 0; in its bottom band the water may
    // reach 1. No band lets the air, the clouds or the ground reach 0, so a dirty sky or ground is out of a
    // player's reach.
    const float winAt = store.VerdantOrbData()->WinParameter;
    const auto countedOverThreeDays = [&](float share, float air, float clouds, float water, float ground,
                                          const std::vector<StatisticValues>& counted) {
      store.VerdantOrbData()->WinParameter =
          store.VerdantOrbData()->LoseParameter + store.MainParameter() / share;
      std::vector<int> before;
      for (const auto statistic : counted) before.push_back(Value(statistic));
      for (int day = 0; day < 3; ++day) {
        SetLayers(air, clouds, water, ground);  // each pushed to its end of the band by the next day
        game.Tap(engine::Vec2(270, 352));       // the planet
        game.Wait(0.1);
      }
      for (std::size_t i = 0; i < counted.size(); ++i) {
        EXPECT_GE(Value(counted[i]), before[i] + 3) << engine::NameOf(counted[i]);
      }
    };
    countedOverThreeDays(
        0.8f, 5, 5, -5, 5,
        {StatisticValues::ClearSky, StatisticValues::ClearWater, StatisticValues::ClearGround});
    countedOverThreeDays(0.05f, 0.3f, 0.3f, 5, 0.3f, {StatisticValues::DirtyWater});
    store.VerdantOrbData()->WinParameter = std::max(winAt, store.MainParameter() * 100);  // no win meanwhile

    // Each shot that hits seeds people, and what it seeds enters the ten-day window with the days' decline.
    // The thresholds of the five statistics come from the achievements.
    const std::vector<StatisticValues> growth = {
        StatisticValues::GrowthEcology1000ToDay10, StatisticValues::GrowthEcology5000ToDay10,
        StatisticValues::GrowthEcology10000ToDay10, StatisticValues::GrowthEcology50000ToDay10,
        StatisticValues::GrowthEcology100000ToDay10};
    store.SetHardMoney(100000000);
    ASSERT_EQ(game.Tap("ScreenBottomBar/ButtonModeDestroyer"), std::nullopt);
    auto& gun = Root().GunController();
    for (int level = 0; level < 30 && !gun.IsMaxUpgradeGun(); ++level) {
      ClearPopups(game, 0.3);
      ASSERT_EQ(game.Until("ScreenModeDestroyer/upgradeGunButton", 3), std::nullopt);
      ASSERT_EQ(game.Tap("ScreenModeDestroyer/upgradeGunButton"), std::nullopt);
      game.Wait(1.2);  // The old model slides out and the new one in.
    }
    const auto windowSum = [&] {
      float sum = 0;
      for (const auto& day : store.VerdantOrbData()->LastGrowthTenDays) sum += day->Growth;
      return sum;
    };
    float most = 0;
    store.AddBullet(100);
    for (int shot = 0; shot < 40 && Value(growth.back()) == 0; ++shot) {
      ClearPopups(game, 0.1);
      ASSERT_EQ(game.Until("ScreenModeDestroyer/fireButton", 5), std::nullopt);
      ASSERT_EQ(game.Tap("ScreenModeDestroyer/fireButton"), std::nullopt);
      game.Wait(0.5);
      most = std::max(most, windowSum());
    }
    ClearPopups(game, 2);
    // Each is counted once the window has reached its threshold; a top gun passes the first two.
    for (const auto statistic : growth) {
      const auto row = AchievementsController::Instance().FirstRow(statistic);
      ASSERT_TRUE(row);
      EXPECT_TRUE(Value(statistic) >= 1 || most < static_cast<float>(row->HelperValue))
          << engine::NameOf(statistic) << " at " << row->HelperValue << " in ten days; the window reached "
          << most;
    }
    EXPECT_GE(Value(growth[0]), 1);
    EXPECT_GE(Value(growth[1]), 1);
  }
  for (const char* statistic :
       {"ClearSky", "ClearWater", "ClearGround", "GrowthEcology1000ToDay10", "GrowthEcology5000ToDay10"}) {
    EXPECT_GE(Stored(statistic), 1) << statistic;
  }
}

TEST_F(StatisticsJourney, TheLastUpgradeToTheTopRunningOutForAModificatorOrSpedUpForAnEventCountsOnce) {
  RaiseAllButTheFirstToTheirTop();
  {
    Playtest game(Device());
    ContinueAtTheTop(game);
    FinishModificator(game, true);
    EXPECT_EQ(Value(StatisticValues::UpgradeFullAllMod), 1) << "the countdown's end counts";
    FinishEvent(game, false);
    EXPECT_EQ(Value(StatisticValues::UpgradeFullAllEvent), 1) << "the speed-up counts";
    EXPECT_EQ(Value(StatisticValues::UpgradeFullAllMod), 1);
  }
  EXPECT_EQ(Stored("UpgradeFullAllMod"), 1);
  EXPECT_EQ(Stored("UpgradeFullAllEvent"), 1);
}

TEST_F(StatisticsJourney, TheLastUpgradeToTheTopSpedUpForAModificatorOrRunningOutForAnEventCountsOnce) {
  RaiseAllButTheFirstToTheirTop();
  {
    Playtest game(Device());
    ContinueAtTheTop(game);
    FinishModificator(game, false);
    EXPECT_EQ(Value(StatisticValues::UpgradeFullAllMod), 1) << "the speed-up counts, once";
    FinishEvent(game, true);
    EXPECT_EQ(Value(StatisticValues::UpgradeFullAllEvent), 1) << "the countdown's end counts";
  }
  EXPECT_EQ(Stored("UpgradeFullAllMod"), 1);
  EXPECT_EQ(Stored("UpgradeFullAllEvent"), 1);
}

TEST_F(StatisticsJourney, AWinInAModeThatTheMenuDoesNotOfferCountsForThatMode) {
  // The menu offers the default and the god mode only; the other three are started here as the menu starts
  // a mode, to prove the win screen's count for each.
  using verdantOrb::GameManager;
  using verdantOrb::ModeGame;
  const std::vector<std::pair<ModeGame, std::string>> modes = {
      {ModeGame::RedBook, "WinModeRedBook"},
      {ModeGame::OceanProtection, "WinModeOceanProtection"},
      {ModeGame::GlobalWarming, "WinModeGlobalWarming"}};
  {
    Playtest game(Device());
    for (const auto& [mode, statistic] : modes) {
      ASSERT_EQ(game.Until("ScreenMenu/newGameSecondButton", 15), std::nullopt);
      DataManager::Instance().NewGame();
      DataManager::Instance().DeleteSave();
      GameManager::Instance().SetPlanet(verdantOrb::NamePlanet::Earth, mode, false);
      GameManager::Instance().StartGame(verdantOrb::StateGameEnum::Pause, true);
      ClearPopups(game, 3);  // an interstitial on the way in, the daily bonus
      ASSERT_EQ(game.Until("ScreenBottomBar", 10), std::nullopt)
          << game.Inspect().scene << " " << testing::PrintToString(game.Inspect().screens);
      ClearPopups(game, 3);
      ASSERT_EQ(game.Inspect().gameState, "Game");
      ASSERT_EQ(DataManager::Instance().VerdantOrbData()->ModeGame, mode);
      const int wins = Value(StatisticValues::WinN);
      DataManager::Instance().VerdantOrbData()->WinParameter =
          DataManager::Instance().MainParameter() - 100000;
      ASSERT_EQ(game.Until("ScreenWin/menuButton", 5), std::nullopt)
          << game.Inspect().gameState.value_or("") << " " << testing::PrintToString(game.Inspect().screens)
          << " day " << DataManager::Instance().LastDay();
      game.Wait(0.5);
      EXPECT_EQ(Value(StatisticValues::WinN), wins + 1) << statistic;
      ClearPopups(game, 1);
      ASSERT_EQ(game.Tap("ScreenWin/menuButton"), std::nullopt);
      game.Wait(3);
    }
  }
  for (const auto& [mode, statistic] : modes) EXPECT_EQ(Stored(statistic), 1) << statistic;
  EXPECT_EQ(Stored("WinModeDefault"), 0);
  EXPECT_EQ(Stored("WinN"), 3);
}

}  // namespace
