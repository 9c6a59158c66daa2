/*
 * Plays the shooter tab through its buttons and checks the effects in the game's own data:
 * bullets, population, money, statistics, rockets and the block on events. A gun test builds a
 * Playtest on the fixture's device, goes through OpenGunTab, then reads DataManager and the gun
 * controller directly, often changing the stock or launching a rocket first. Tap and Until return
 * an empty value on success and a reason on failure, hence ASSERT_FALSE around them. Results are
 * compared with values read before the action, and the waits between are part of what is tested.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "planet/weapons/Projectiles.h"
#include "playtest/Playtest.h"
#include "screens/gun/ScreenInfoMission.h"
#include "services/achievements/AchievementsController.h"

namespace {

using playtest::Playtest;
using verdantOrb::AchievementsController;
using verdantOrb::DataManager;
using verdantOrb::GunController;
using verdantOrb::StatisticValues;

class GunJourney : public journeys::ConsentedDevice {
 protected:
  /// From the menu of a fresh device to the shooter tab of a new run, with the gun armed.
  static void OpenGunTab(Playtest& game) {
    // The daily bonus opens over a new run and has to be collected before the bottom bar can be
    // tapped. The last wait is for the fire button to become tappable, so a test may fire straight
    // after this.
    ChooseDefaultMode(game);
    ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
    ASSERT_FALSE(game.Until("ScreenBottomBar/ButtonModeDestroyer", 10));
    ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonModeDestroyer"));
    ASSERT_FALSE(game.Until("ScreenModeDestroyer/fireButton", 3));
  }

  static GunController& Gun() { return verdantOrb::VerdantGame::Instance().GunController(); }

  /// A rocket of the planet's defences, once the guns may target it.
  static verdantOrb::RocketDefenseFly* LaunchTarget(Playtest& game, float seconds) {
    // StartRocket does not list the rocket at once, so the list is polled: 120 steps of 0.05 s
    // give it up to 6 s of play. The result is null if none came, which callers assert on. The
    // planet keeps the rocket; the pointer is only for looking at it.
    verdantOrb::Planet3D& planet = *Gun().Planet();
    planet.StartRocket(seconds);
    for (int i = 0; i < 120 && planet.RocketList().empty(); ++i) game.Wait(0.05);
    return planet.RocketList().empty() ? nullptr : planet.RocketList().front();
  }

  // Tests read a counter before and after an action and compare the two, so what was counted
  // earlier does not matter.
  static int Statistic(StatisticValues value) { return AchievementsController::Instance().Value(value); }

  /// Fires once the gun is armed and the button can be tapped, closing an award that comes up meanwhile.
  static void CloseAward(Playtest& game) {
    // An empty result from Until means that the award is there. The wait is a mere 0.1 s because
    // usually no award is up, and the half second after the tap lets the popup leave before the
    // next tap.
    if (!game.Until("ScreenNotificationAchievement/closeButton", 0.1)) {
      game.Tap("ScreenNotificationAchievement/closeButton");
      game.Wait(0.5);
    }
  }

  static void Fire(Playtest& game) {
    // The award goes first: while it covers the button, the wait below could not succeed. That
    // wait also gives a gun that has just fired up to 3 s to be ready again.
    CloseAward(game);
    ASSERT_FALSE(game.Until("ScreenModeDestroyer/fireButton", 3));
    ASSERT_FALSE(game.Tap("ScreenModeDestroyer/fireButton"));
  }
};

TEST_F(GunJourney, AShotRaisesThePopulationPaysAndSpendsABullet) {
  Playtest game(Device());
  OpenGunTab(game);
  DataManager& store = DataManager::Instance();
  // Bullets are added before the starting values are read, so the shot has stock to spend and the
  // count below compares with the topped-up figure.
  store.AddBullet(5);
  const int bullets = store.Bullet();
  const float main = store.MainParameter();
  const int64_t money = store.Money();
  const int shots = Statistic(StatisticValues::ShootN);
  Fire(game);
  game.Wait(1.5);
  EXPECT_EQ(store.Bullet(), bullets - 1);
  // The bound lies 10,000 under the smallest seeding, which leaves room for the population to move
  // by itself during the 1.5 s.
  EXPECT_GT(store.MainParameter(), main + 40000) << "the first gun seeds 50,000 to 70,000 people";
  EXPECT_GT(store.Money(), money);
  EXPECT_EQ(Statistic(StatisticValues::ShootN), shots + 1);
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
}

TEST_F(GunJourney, TheGunsTextsFollowALanguageChosenInTheSettings) {
  Playtest game(Device());
  OpenGunTab(game);
  game.Wait(1);
  CloseAward(game);
  EXPECT_EQ(TextOf(game, "ScreenModeDestroyer/levelGunText"), "Level 1");
  // The settings open over the gun tab, which is never left: the label has to change its text
  // while it stays shown.
  ASSERT_FALSE(game.Tap("ScreenTopBar/menuButton"));
  ASSERT_FALSE(game.Until("ScreenSetting/russianButton", 2));
  ASSERT_FALSE(game.Tap("ScreenSetting/russianButton"));
  ASSERT_FALSE(game.Tap("ScreenSetting/settingCloseButton"));
  game.Wait(1);
  EXPECT_EQ(TextOf(game, "ScreenModeDestroyer/levelGunText"), "Уровень 1");
}

TEST_F(GunJourney, ALargeStockShowsARowOfIconsLitInProportion) {
  Playtest game(Device());
  OpenGunTab(game);
  DataManager& store = DataManager::Instance();
  // The limit is raised before the stock so that 500 bullets fit. The amount added is the
  // difference: with 5 in stock, 495 are added.
  store.SetMaxBullet(1000);
  store.AddBullet(500 - store.Bullet());
  // Going to another tab and back shows the gun tab anew after the stock was changed from outside
  // the interface.
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonModificators"));
  game.Wait(0.5);
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonModeDestroyer"));
  ASSERT_FALSE(game.Until("ScreenModeDestroyer/fireButton", 3));
  const engine::Widget* row = game.Find("ScreenModeDestroyer/contentBullet");
  ASSERT_NE(row, nullptr);
  int icons = 0;
  int lit = 0;
  for (const auto& child : row->Children()) {
    const auto* icon = dynamic_cast<const engine::Panel*>(child.get());
    if (!icon) continue;
    ++icons;
    // An icon counts as lit when its style is the very object the theme holds for "bulletOn", so
    // the address is compared and not the look. With 50 icons for 1000 bullets each stands for 20,
    // and 500 bullets light 25.
    lit += icon->Style() == &engine::Theme::Current().Panel("bulletOn");
  }
  EXPECT_EQ(icons, 50);
  EXPECT_EQ(lit, 25);
  game.Wait(1);
  Shoot(game, "gun-large-stock.png");
}

TEST_F(GunJourney, EachGunModelShootsADefenceRocketDown) {
  Playtest game(Device());
  OpenGunTab(game);
  DataManager& store = DataManager::Instance();
  // The levels run in one game and in this order, since the second gun is reached by upgrading the
  // first.
  for (const int level : {1, 2}) {
    if (level == 2) {
      store.SetHardMoney(1000);
      CloseAward(game);
      ASSERT_EQ(game.Tap("ScreenModeDestroyer/upgradeGunButton"), std::nullopt);
      game.Wait(1.2);  // The old model slides out and the new one in.
      ASSERT_NE(dynamic_cast<verdantOrb::RocketGunObject*>(Gun().CurrentGunObject()), nullptr);
    } else {
      ASSERT_NE(dynamic_cast<verdantOrb::PlasmaGunObject*>(Gun().CurrentGunObject()), nullptr);
    }
    store.AddBullet(5);
    // Read anew for each level, as the rocket downed by the first gun is already counted when the
    // second one fires.
    const int downed = Statistic(StatisticValues::DestroyRokcetN);
    verdantOrb::RocketDefenseFly* rocket = LaunchTarget(game, 6);
    ASSERT_NE(rocket, nullptr);
    Fire(game);
    game.Wait(1.5);
    EXPECT_TRUE(rocket->IsExploded()) << "gun level " << level;
    EXPECT_GE(Statistic(StatisticValues::DestroyRokcetN), downed + 1);
    // With the 1.5 s above this passes the 6 s flight, so a rocket that was still on its way would
    // have arrived by now.
    game.Wait(8);
    EXPECT_FALSE(store.GetBlockEventData()->Activate) << "a rocket shot down blocks nothing";
  }
}

TEST_F(GunJourney, ARocketThatArrivesBlocksThePlayerEventsForFifteenDays) {
  Playtest game(Device());
  OpenGunTab(game);
  DataManager& store = DataManager::Instance();
  ASSERT_FALSE(store.GetBlockEventData()->Activate);
  ASSERT_NE(LaunchTarget(game, 2.5f), nullptr);
  // Days go on passing during the flight, and the day of the impact is not known exactly. The end
  // of the block is therefore held between two bounds: launched on day 10 and checked on day 12,
  // it must lie from 25 to 27.
  const int day = store.LastDay();
  game.Wait(2.5);
  const auto block = store.GetBlockEventData();
  EXPECT_TRUE(block->Activate);
  EXPECT_GE(block->EndDayId, day + 15);
  EXPECT_LE(block->EndDayId, store.LastDay() + 15);
  EXPECT_THAT(Gun().Planet()->RocketList(), testing::IsEmpty());
}

TEST_F(GunJourney, ATripAwayNeitherGainsNorLosesRefillTime) {
  Playtest game(Device());
  OpenGunTab(game);
  DataManager& store = DataManager::Instance();
  const double period = Gun().InfoGun().TimeActivate;
  ASSERT_EQ(period, 20) << "the figures below are those of the first gun";
  // Adding more than fits fills the stock to its limit, and reading it back gives the capacity
  // without naming it here.
  store.AddBullet(100);
  const int capacity = store.Bullet();
  store.AddBullet(-capacity);  // The refill starts now.
  // 8 s of play and 15 s away make 23 s: one bullet and 3 s towards the next. Another 16.5 s bring
  // that to 19.5 s, just short of the period, and 1 s more completes it with 0.5 s over.
  game.Wait(8);
  game.Away(15);
  EXPECT_EQ(store.Bullet(), 1) << "one period ended while away";
  game.Wait(16.5);
  EXPECT_EQ(store.Bullet(), 1) << "the 3 s of the next period that passed away are kept";
  game.Wait(1);
  EXPECT_EQ(store.Bullet(), 2);

  // Each trip is shorter than a period, so bullets come only if the remainder is carried from one
  // return to the next: 0.5 + 55 s give two bullets and leave 15.5 s.
  for (int trip = 0; trip < 5; ++trip) game.Away(11);
  EXPECT_EQ(store.Bullet(), 4) << "five returns 11 s apart are 55 s: two periods";

  game.Away(-86400);
  game.Wait(period + 0.5);
  EXPECT_EQ(store.Bullet(), 5) << "a clock set back while away starts the period again";

  // An hour is 180 periods, far more than the stock holds, so the refill has to stop at the
  // capacity.
  game.Away(3600);
  game.Wait(0.2);
  EXPECT_EQ(store.Bullet(), capacity);
}

TEST_F(GunJourney, TheMissionPopupTellsThePeopleToTheLossLineAndPausesTheGame) {
  using verdantOrb::ScreenInfoMission;
  // Millions between the loss line and the population, to the nearest multiple of 2, halves to even.
  for (const auto& [difference, shown] :
       {std::pair(3e6f, 4), {5e6f, 4}, {1e6f, 0}, {2.4e6f, 2}, {-7.2e6f, -8}}) {
    // Halving, rounding and doubling gives the figure: 3 million is 1.5, rounded to 2, shown as 4;
    // 5 million is 2.5, also rounded to 2, so 4 again; -7.2 million is -3.6, rounded to -4, so -8.
    EXPECT_EQ(ScreenInfoMission::PeopleLeft(difference, 0), shown) << difference;
  }
  Playtest game(Device());
  ChooseDefaultMode(game);
  ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
  ASSERT_FALSE(game.Until("ScreenTopBar/infoMissiinButton", 10));
  ASSERT_FALSE(game.Tap("ScreenTopBar/infoMissiinButton"));
  ASSERT_FALSE(game.Until("ScreenInfoMission/closeSecondButton", 3));
  game.Wait(0.5);  // It grows in.
  // One snapshot serves the state, the problems and the text, so all three describe the same
  // moment.
  const auto shown = game.Inspect();
  EXPECT_EQ(shown.gameState, "Pause");
  EXPECT_THAT(shown.problems, testing::IsEmpty());
  const auto text = std::ranges::find(shown.widgets, "ScreenInfoMission/descriptionPeopleText",
                                      &playtest::WidgetState::name);
  ASSERT_NE(text, shown.widgets.end());
  EXPECT_THAT(text->text, testing::StartsWith("-2 million")) << "a run of 2 million people lost at 0";
  ASSERT_FALSE(game.Tap("ScreenInfoMission/closeSecondButton"));
  game.Wait(0.5);
  EXPECT_EQ(game.Inspect().gameState, "Game");
}

}  // namespace
