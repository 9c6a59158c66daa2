// Each analytics event that a player can cause is recorded by the real action, once, with its properties
// in their set order. The session start, the first new game from the menu and the count of a
// won run are proven by the services and game journeys; the tutorial's steps by the tutorial's own.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "core/data/DataManager.h"
#include "engine/scene/SceneTree.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "journeys/RecordedEvents.h"
#include "journeys/RunEntry.h"
#include "planet/view/PlanetEvents.h"
#include "playtest/Playtest.h"
#include "services/achievements/AchievementsController.h"

namespace {

using journeys::After;
using journeys::ClearPopups;
using journeys::DayBetween;
using journeys::EnterRun;
using journeys::ExpectedEvent;
using journeys::ExpectEvents;
using journeys::Is;
using journeys::Near;
using journeys::Whole;
using playtest::Playtest;
using verdantOrb::AchievementsController;
using verdantOrb::DataManager;
using verdantOrb::EventPlayerType;
using verdantOrb::ItemsTypeEnum;
using verdantOrb::StatisticValues;
using verdantOrb::TypeBoxEnum;

class AnalyticsJourney : public journeys::ConsentedDevice {
 protected:
  static int Day() { return DataManager::Instance().LastDay(); }

  /// The events recorded so far, without those that the clock sends by itself or that others prove.
  std::vector<journeys::RecordedEvent> Recorded() const {
    return journeys::RecordedEvents(dataFolder.path, {"LAST_DAY", "TUTOR_STEP", "START_SESSION"});
  }

  static void WatchVideo(Playtest& game) {
    ASSERT_EQ(game.Until("DeviceAdCard/collectButton", 8), std::nullopt);
    ASSERT_EQ(game.Tap("DeviceAdCard/collectButton"), std::nullopt);
    game.Wait(0.3);
  }

  /// Closes an interstitial that the pacing may show when a popup closes.
  static void CloseInterstitial(Playtest& game) { ClearPopups(game, 0.5); }

  /// The chooser's tile of that stack, whatever its place in the list.
  static std::string Tile(Playtest& game, const std::string& prefix) {
    for (const auto& widget : game.Inspect().widgets) {
      if (widget.name.starts_with(prefix) && widget.name.ends_with("/select")) return widget.name;
    }
    return prefix + "<none>/select";
  }

  static verdantOrb::VerdantGame& Root() { return verdantOrb::VerdantGame::Instance(); }

  /// The day before an action, and the day after it: the event's day lies between.
  struct Days {
    int before;
    int after;
  };
  template <class Action>
  static Days During(Action action) {
    const int before = Day();
    action();
    return {before, Day()};
  }
  static journeys::Property DayOf(Days days) { return DayBetween("DAY", days.before, days.after); }
};

TEST_F(AnalyticsJourney, UpgradesStartsAndTheShopAreReportedWithTheirLevelsAndDays) {
  std::optional<Playtest> session(std::in_place, Device());
  Playtest& game = *session;
  EnterRun(game);
  const std::size_t known = Recorded().size();
  DataManager& store = DataManager::Instance();
  store.SetMoney(100000000);
  store.SetHardMoney(100000);

  // A modificator upgrade is reported when its level rises, with the new level.
  ASSERT_EQ(game.Until("ScreenModificators/Mod1/upgradeButton", 5), std::nullopt);
  ASSERT_EQ(game.Tap("ScreenModificators/Mod1/upgradeButton"), std::nullopt);
  EXPECT_EQ(Recorded().size(), known) << "a modificator upgrade under way is not reported yet";
  ASSERT_EQ(game.Until("ScreenModificators/Mod1/speedingButton", 1), std::nullopt);
  const Days modDays =
      During([&] { ASSERT_EQ(game.Tap("ScreenModificators/Mod1/speedingButton"), std::nullopt); });
  ASSERT_EQ(store.GetModificatorInfo(verdantOrb::ModificatorType::Mod1)->Level, 2);

  // A player event: its upgrade with the level it starts from, the speed-up with the new one, the start.
  ASSERT_EQ(game.Tap("ScreenBottomBar/ButtonEvents"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenEvents/Event1/upgradeButton", 5), std::nullopt);
  const Days upgradeDays =
      During([&] { ASSERT_EQ(game.Tap("ScreenEvents/Event1/upgradeButton"), std::nullopt); });
  ASSERT_EQ(game.Until("ScreenEvents/Event1/speedingButton", 1), std::nullopt);
  const Days speedDays =
      During([&] { ASSERT_EQ(game.Tap("ScreenEvents/Event1/speedingButton"), std::nullopt); });
  ASSERT_EQ(store.GetLevel(EventPlayerType::Event1), 2);
  const int starts = AchievementsController::Instance().Value(StatisticValues::StartEventN);
  ASSERT_EQ(game.Until("ScreenEvents/Event1/startButton", 2), std::nullopt);
  const Days startDays =
      During([&] { ASSERT_EQ(game.Tap("ScreenEvents/Event1/startButton"), std::nullopt); });
  EXPECT_EQ(AchievementsController::Instance().Value(StatisticValues::StartEventN), starts + 1);

  // The gun and its ammunition, each with its new level.
  ASSERT_EQ(game.Tap("ScreenBottomBar/ButtonModeDestroyer"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenModeDestroyer/upgradeGunButton", 3), std::nullopt);
  const Days gunDays =
      During([&] { ASSERT_EQ(game.Tap("ScreenModeDestroyer/upgradeGunButton"), std::nullopt); });
  game.Wait(1.2);  // The old model slides out and the new one in.
  ASSERT_EQ(game.Until("ScreenModeDestroyer/upgradeBulletButton", 3), std::nullopt);
  const Days bulletDays =
      During([&] { ASSERT_EQ(game.Tap("ScreenModeDestroyer/upgradeBulletButton"), std::nullopt); });
  const auto& gun = *store.PlayerData()->InfoGunData;
  ASSERT_EQ(gun.LvlGun, 2);
  ASSERT_EQ(gun.LvlBullet, 2);

  // The shop, once per showing, and a product paid by a video.
  const Days shopDays = During([&] { ASSERT_EQ(game.Tap("ScreenBottomBar/ButtonShop"), std::nullopt); });
  ASSERT_EQ(game.Until("ScreenShop/MoneyAds1/buyButton", 2), std::nullopt);
  game.Wait(0.5);
  const Days videoDays = During([&] { ASSERT_EQ(game.Tap("ScreenShop/MoneyAds1/buyButton"), std::nullopt); });
  WatchVideo(game);

  session.reset();  // The settings store writes at the end.
  EXPECT_EQ(journeys::StoredStatistic(dataFolder.path, "StartEventN"), starts + 1);
  const auto mode = Is("MODE_GAME", "Default");
  ExpectEvents(
      After(Recorded(), known),
      {
          {"UPGRADE_MODIFICATOR",
           {mode, DayOf(modDays), Is("MODIFICATOR", "Mod1"), Is("MODIFICATOR_LVL", 2)}},
          {"UPGRADE_EVENT", {mode, DayOf(upgradeDays), Is("EVENT", "Event1"), Is("EVENT_LVL", 1)}},
          {"SPEED_UPGRADE_EVENT", {mode, DayOf(speedDays), Is("EVENT", "Event1"), Is("EVENT_LVL", 2)}},
          {"START_EVENT", {mode, DayOf(startDays), Is("EVENT", "Event1"), Is("EVENT_LVL", 2)}},
          {"UPGRADE_GUN", {DayOf(gunDays), Is("LVL", 2)}},
          {"UPGRADE_BULLET_GUN", {DayOf(bulletDays), Is("LVL", 2)}},
          {"OPEN_SCREEN_SHOP", {DayOf(shopDays)}},
          {"START_WATCH_ADS_REWARD", {Is("TYPE", "BuyInApp"), DayOf(videoDays)}},
      });
}

TEST_F(AnalyticsJourney, CraftingItemsAndBoxesAreReportedOnceEach) {
  Days first{};
  Days second{};
  Days money{};
  Days event{};
  Days boxNow{};
  Days boxVideo{};
  Days boxOpen{};
  std::size_t known = 0;
  std::vector<std::string> boxTypes{"", ""};
  {
    Playtest game(Device());
    EnterRun(game);
    known = Recorded().size();
    auto& items = Root().ItemsController();
    DataManager& store = DataManager::Instance();
    store.AddHardMoney(1000);

    // Two money items of level 1 make a stop of the decline of level 2: once for crystals, once for a video.
    const auto craft = [&](const std::string& button) {
      items.AddItem(ItemsTypeEnum::ItemMoney, 1, EventPlayerType::None, 2);
      game.Wait(0.3);
      ASSERT_EQ(game.Tap("ScreenBottomBar/ButtonStorage"), std::nullopt);
      ASSERT_EQ(game.Until("ScreenStorage/craeateItemButton", 2), std::nullopt);
      ASSERT_EQ(game.Tap("ScreenStorage/craeateItemButton"), std::nullopt);
      ASSERT_EQ(game.Until("ScreenCreateItem/selectFirstItemButton", 2), std::nullopt);
      game.Wait(0.5);
      for (const char* slot :
           {"ScreenCreateItem/selectFirstItemButton", "ScreenCreateItem/selectSecondItemButton"}) {
        ASSERT_EQ(game.Tap(slot), std::nullopt);
        game.Wait(0.1);
        ASSERT_EQ(game.Tap(Tile(game, "ScreenCreateItem/ItemMoney1_")), std::nullopt);
      }
      ASSERT_EQ(game.Until(button, 1), std::nullopt);
      const int before = Day();
      ASSERT_EQ(game.Tap(button), std::nullopt);
      if (button == "ScreenCreateItem/createAdsButton") WatchVideo(game);
      DismissAward(game, 2);
      ASSERT_EQ(game.Until("ScreenCreateItem/closeSecondButton", 2), std::nullopt);
      (button == "ScreenCreateItem/createAdsButton" ? second : first) = {before, Day()};
      ASSERT_EQ(game.Tap("ScreenCreateItem/closeSecondButton"), std::nullopt);
      game.Wait(1);
      CloseInterstitial(game);
    };
    craft("ScreenCreateItem/createHardButton");
    craft("ScreenCreateItem/createAdsButton");
    EXPECT_EQ(items.CountItem(ItemsTypeEnum::ItemStopRecession, 2, EventPlayerType::None), 2);

    // Items used from the storage: one that pays at once, and one that starts a player event.
    items.AddItem(ItemsTypeEnum::ItemMoney, 4, EventPlayerType::None, 1);
    items.AddItem(ItemsTypeEnum::ItemEvent, 1, EventPlayerType::Event1, 1);
    game.Wait(0.3);
    if (game.WhyNotTappable("ScreenStorage/ItemMoney4/startButton")) {
      ASSERT_EQ(game.Tap("ScreenBottomBar/ButtonStorage"), std::nullopt);
    }
    ASSERT_EQ(game.Until("ScreenStorage/ItemMoney4/startButton", 2), std::nullopt);
    money = During([&] { ASSERT_EQ(game.Tap("ScreenStorage/ItemMoney4/startButton"), std::nullopt); });
    event = During([&] { ASSERT_EQ(game.Tap("ScreenStorage/ItemEvent1/startButton"), std::nullopt); });

    // Boxes in emptied slots: one opened at once for crystals, one made ready by a video and then opened.
    auto& boxes = Root().BoxController();
    for (std::size_t slot = 0; slot < store.PlayerData()->BoxDates.size(); ++slot) {
      store.RemoveBox(static_cast<int>(slot));
    }
    ASSERT_TRUE(boxes.AddNewBox(TypeBoxEnum::Default));
    ASSERT_TRUE(boxes.AddNewBox(TypeBoxEnum::Default));
    game.Wait(0.3);
    const int opened = AchievementsController::Instance().Value(StatisticValues::OpenLootboxN);
    const TypeBoxEnum firstBox = DataManager::Instance().GetInfoBox(0)->typeBox;
    const TypeBoxEnum secondBox = DataManager::Instance().GetInfoBox(1)->typeBox;
    ASSERT_NE(firstBox, TypeBoxEnum::None);
    ASSERT_NE(secondBox, TypeBoxEnum::None);
    boxTypes = {engine::NameOf(firstBox), engine::NameOf(secondBox)};
    ASSERT_EQ(game.Tap("ScreenStorage/Slot0"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenInfoBox/openNowButton", 2), std::nullopt);
    boxNow = During([&] { ASSERT_EQ(game.Tap("ScreenInfoBox/openNowButton"), std::nullopt); });
    DismissAward(game, 2);
    ASSERT_EQ(game.Until("ScreenGetRewardBox/closeSecondButton", 3), std::nullopt);
    ASSERT_EQ(game.Tap("ScreenGetRewardBox/closeSecondButton"), std::nullopt);
    game.Wait(1);
    CloseInterstitial(game);
    ASSERT_EQ(game.Until("ScreenStorage/Slot1", 2), std::nullopt);
    ASSERT_EQ(game.Tap("ScreenStorage/Slot1"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenInfoBox/openFreeButton", 2), std::nullopt);
    boxVideo = During([&] { ASSERT_EQ(game.Tap("ScreenInfoBox/openFreeButton"), std::nullopt); });
    WatchVideo(game);
    ASSERT_EQ(game.Until("ScreenInfoBox/openButton", 3), std::nullopt);
    boxOpen = During([&] { ASSERT_EQ(game.Tap("ScreenInfoBox/openButton"), std::nullopt); });
    ASSERT_EQ(game.Until("ScreenGetRewardBox/closeSecondButton", 3), std::nullopt);
    EXPECT_EQ(AchievementsController::Instance().Value(StatisticValues::OpenLootboxN), opened + 2);
  }
  ExpectEvents(
      After(Recorded(), known),
      {
          {"CREATE_ITEM", {Is("ITEM", "ItemStopRecession"), Is("LEVEL", 2), DayOf(first)}},
          {"START_WATCH_ADS_REWARD", {Is("TYPE", "CreateItem"), DayOf(second)}},
          {"CREATE_ITEM", {Is("ITEM", "ItemStopRecession"), Is("LEVEL", 2), DayOf(second)}},
          {"USE_ITEM", {Is("ITEM", "ItemMoney"), Is("EVENT_TYPE", "None"), Is("LEVEL", 4), DayOf(money)}},
          {"USE_ITEM", {Is("ITEM", "ItemEvent"), Is("EVENT_TYPE", "Event1"), Is("LEVEL", 1), DayOf(event)}},
          {"OPEN_BOX", {Is("BOX", boxTypes[0]), DayOf(boxNow)}},
          {"START_WATCH_ADS_REWARD", {Is("TYPE", "SpeedingOpenBox"), DayOf(boxVideo)}},
          {"OPEN_BOX", {Is("BOX", boxTypes[1]), DayOf(boxOpen)}},
      });
  EXPECT_GE(journeys::StoredStatistic(dataFolder.path, "CreateItemN"), 2);
  EXPECT_GE(journeys::StoredStatistic(dataFolder.path, "OpenLootboxN"), 2);
}

TEST_F(AnalyticsJourney, TheWheelReportsItsPrizesAndVideos) {
  std::optional<Playtest> session(std::in_place, Device());
  Playtest& game = *session;
  EnterRun(game);
  const std::size_t known = Recorded().size();
  auto& wheel = Root().FortuneWheelController();
  const auto openWheel = [&] {
    ASSERT_EQ(game.Until("ScreenTopBar/openWheelButton", 10), std::nullopt);
    ASSERT_EQ(game.Tap("ScreenTopBar/openWheelButton"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenFortuneWheel/closeButton", 2), std::nullopt);
    game.Wait(0.5);
  };
  std::vector<ExpectedEvent> expected;
  const auto expectPrize = [&](int spinsLeft) {
    ASSERT_TRUE(wheel.Pending());
    const auto sector = wheel.Pending()->sector;
    expected.push_back({"SPIN_WHEEL",
                        {Is("REWARD", engine::NameOf(sector.rewardType)),
                         Is("VALUE_REWARD", sector.valueReward), Is("COUNT_SPINS", spinsLeft)}});
  };
  const auto takePrize = [&] {
    ASSERT_EQ(game.Until("ScreenInfoBonus/closeSecondButton", 20), std::nullopt);
    game.Wait(0.5);
    // The end of the spin is reported when the prize is shown, before it is taken.
    EXPECT_EQ(After(Recorded(), known).size(), expected.size());
    ASSERT_EQ(game.Tap("ScreenInfoBonus/closeSecondButton"), std::nullopt);
    game.Wait(1);
    CloseInterstitial(game);
  };

  // A free spin: counted as it starts, reported with the free spins left when it stops.
  openWheel();
  const int spins = AchievementsController::Instance().Value(StatisticValues::RollRouleteN);
  ASSERT_EQ(game.Tap("ScreenFortuneWheel/spinButton"), std::nullopt);
  EXPECT_EQ(AchievementsController::Instance().Value(StatisticValues::RollRouleteN), spins + 1);
  expectPrize(DataManager::Instance().LuckySpin());
  takePrize();

  // A new set of prizes for a video.
  Days days = During([&] { ASSERT_EQ(game.Tap("ScreenFortuneWheel/updateRewardButton"), std::nullopt); });
  expected.push_back({"START_WATCH_ADS_REWARD", {Is("TYPE", "UpdateRewardFortuneWheel"), DayOf(days)}});
  WatchVideo(game);

  // A spin for a video, once no free spin is left.
  ASSERT_EQ(game.Tap("ScreenFortuneWheel/closeButton"), std::nullopt);
  game.Wait(1);
  CloseInterstitial(game);
  ASSERT_TRUE(wheel.SpendLuckySpin(DataManager::Instance().LuckySpin()));
  openWheel();
  ASSERT_EQ(game.Until("ScreenFortuneWheel/spinAdsButton", 1), std::nullopt);
  game.Wait(3);  // The next video loads.
  days = During([&] { ASSERT_EQ(game.Tap("ScreenFortuneWheel/spinAdsButton"), std::nullopt); });
  expected.push_back({"START_WATCH_ADS_REWARD", {Is("TYPE", "StartSpin"), DayOf(days)}});
  WatchVideo(game);
  expectPrize(0);
  takePrize();
  ASSERT_EQ(game.Tap("ScreenFortuneWheel/closeButton"), std::nullopt);
  game.Wait(1);
  CloseInterstitial(game);

  session.reset();  // The settings store writes at the end.
  EXPECT_EQ(journeys::StoredStatistic(dataFolder.path, "RollRouleteN"), spins + 2);
  ExpectEvents(After(Recorded(), known), expected);
}

TEST_F(AnalyticsJourney, TheNewsOfferAndTheUnblockingReportTheirVideos) {
  Playtest game(Device());
  EnterRun(game);
  const std::size_t known = Recorded().size();
  std::vector<ExpectedEvent> expected;

  // The news offer, after a pause of minutes.
  game.Away(300);
  CloseInterstitial(game);
  ASSERT_EQ(game.Until("ScreenBottomBar/getButton", 3), std::nullopt);
  const int64_t crystals = DataManager::Instance().HardMoney();
  Days days = During([&] { ASSERT_EQ(game.Tap("ScreenBottomBar/getButton"), std::nullopt); });
  WatchVideo(game);
  game.Wait(1);
  // The offer pays money or crystals, and says which.
  const bool isHard = DataManager::Instance().HardMoney() > crystals;
  expected.push_back(
      {"START_WATCH_ADS_REWARD",
       {Is("TYPE", isHard ? "RewardNewsPanelHardMoney" : "RewardNewsPanelMoney"), DayOf(days)}});

  // The player events blocked by a rocket, unblocked by a video.
  auto* planet = engine::Scenes().FindFirst<verdantOrb::PlanetEarth3D>();
  ASSERT_NE(planet, nullptr);
  ASSERT_EQ(game.Tap("ScreenBottomBar/ButtonEvents"), std::nullopt);
  planet->onBlockEvents(15);
  ASSERT_EQ(game.Until("ScreenEvents/unlockDamageAdsButton", 3), std::nullopt);
  game.Wait(3);  // The next video loads.
  days = During([&] { ASSERT_EQ(game.Tap("ScreenEvents/unlockDamageAdsButton"), std::nullopt); });
  expected.push_back({"START_WATCH_ADS_REWARD", {Is("TYPE", "DamageRocketUnlockEvents"), DayOf(days)}});
  WatchVideo(game);
  EXPECT_FALSE(Root().EventController().IsBlockEvent());
  ExpectEvents(After(Recorded(), known), expected);
}

TEST_F(AnalyticsJourney, LanguagesLossesRestartsWinsAndTheFortnightlyReportAreRecorded) {
  std::size_t known = 0;
  std::vector<ExpectedEvent> expected;
  {
    Playtest game(Device());
    // Two changes of language in the settings of the menu.
    ASSERT_EQ(game.Until("ScreenMenu/settigButton", 10), std::nullopt);
    known = Recorded().size();
    ASSERT_EQ(game.Tap("ScreenMenu/settigButton"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenSetting/germanButton", 1), std::nullopt);
    game.Wait(0.4);
    ASSERT_EQ(game.Tap("ScreenSetting/germanButton"), std::nullopt);
    ASSERT_EQ(game.Tap("ScreenSetting/englishButton"), std::nullopt);
    expected.push_back({"CHANGE_LANGUAGE", {Is("LAST", "English"), Is("NEW", "German")}});
    expected.push_back({"CHANGE_LANGUAGE", {Is("LAST", "German"), Is("NEW", "English")}});
    ASSERT_EQ(game.Tap("ScreenSetting/settingCloseButton"), std::nullopt);
    game.Wait(0.5);

    // A lost run, restarted in its mode.
    EnterRun(game);
    expected.push_back({"NEW_GAME", {Is("PLANET", "Earth"), Is("MODE_GAME", "Default")}});
    DataManager& store = DataManager::Instance();
    store.VerdantOrbData()->LoseParameter = store.MainParameter() + 1;
    ASSERT_EQ(game.Until("ScreenLose/restartButtons/Default/selectModeButton", 5), std::nullopt);
    expected.push_back({"LOSE_GAME",
                        {Is("PLANET", "Earth"), Is("MODE_GAME", "Default"), Is("DAY", store.LastDay()),
                         Is("HARD_MONEY", store.HardMoney())}});
    ASSERT_EQ(game.Tap("ScreenLose/restartButtons/Default/selectModeButton"), std::nullopt);
    game.Wait(3);
    expected.push_back({"NEW_GAME", {Is("PLANET", "Earth"), Is("MODE_GAME", "Default")}});
    ASSERT_EQ(game.Until("DeviceAdCard/closeButton", 10), std::nullopt);
    ASSERT_EQ(game.Tap("DeviceAdCard/closeButton"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenModificators/Mod1/upgradeButton", 15), std::nullopt);

    // The fourteenth day generated in the game scene is reported with its values.
    while (store.LastDay() < 14) game.Wait(Playtest::kFrameSeconds);
    ASSERT_EQ(store.LastDay(), 14);
    const auto& day = *store.LastDayInfo();
    const auto report = journeys::RecordedEvents(dataFolder.path, {"TUTOR_STEP"});
    ASSERT_FALSE(report.empty());
    ASSERT_EQ(report.back().name, "LAST_DAY");
    EXPECT_EQ(std::ranges::count(report, std::string("LAST_DAY"), &journeys::RecordedEvent::name), 1)
        << "none before the fourteenth day of a scene";
    ExpectEvents({report.back()}, {{"LAST_DAY",
                                    {Is("DAY", 14), Near("MAIN_VALUE", day.MainParameter),
                                     Near("DELTA", day.GrowthParameter - day.RecessionParameter),
                                     Whole("MONEY"), Is("HARD_MONEY", store.HardMoney())}}});
    EXPECT_LE(report.back().properties["MONEY"].get<int64_t>(), store.Money()) << "before the day's pay";

    // The restarted run is won.
    store.VerdantOrbData()->WinParameter = store.MainParameter() - 100000;
    ASSERT_EQ(game.Until("ScreenWin/menuButton", 5), std::nullopt);
    expected.push_back({"WIN_GAME",
                        {Is("PLANET", "Earth"), Is("MODE_GAME", "Default"), Is("DAY", store.LastDay()),
                         Is("HARD_MONEY", store.HardMoney())}});
    ASSERT_EQ(game.Tap("ScreenWin/menuButton"), std::nullopt);
    game.Wait(3);

    // And a run of the god mode, won too.
    EnterRun(game, "modeGod");
    expected.push_back({"NEW_GAME", {Is("PLANET", "Earth"), Is("MODE_GAME", "GodMode")}});
    store.VerdantOrbData()->WinParameter = store.MainParameter() - 100000;
    ASSERT_EQ(game.Until("ScreenWin/menuButton", 5), std::nullopt);
    expected.push_back({"WIN_GAME",
                        {Is("PLANET", "Earth"), Is("MODE_GAME", "GodMode"), Is("DAY", store.LastDay()),
                         Is("HARD_MONEY", store.HardMoney())}});
    game.Wait(1);
    DismissAward(game);
  }
  ExpectEvents(After(Recorded(), known), expected);
  // Two wins, on the day each run began and well before its day 2000.
  for (const auto& [statistic, count] : std::vector<std::pair<std::string, int>>{
           {"WinN", 2},
           {"WinModeDefault", 1},
           {"WinModeGod", 1},
           {"WinToDay", 2},
           {"WinTo10000Day", 2},
           {"WinTo8000Day", 2},
           {"WinTo6000Day", 2},
           {"WinTo4000Day", 2},
           {"WinTo2000Day", 2},
           {"WinModeRedBook", 0},
       }) {
    EXPECT_EQ(journeys::StoredStatistic(dataFolder.path, statistic), count) << statistic;
  }
}

}  // namespace
