/*
 * Plays the planet's weapons in a running game: bullet refill and upgrades, damage, defence
 * rockets and player rockets, the event laser and shots at the planet. The fixture links clicker,
 * gun, pool and planet but leaves gun.Init to the tests, so a test can change the profile first. A
 * shot goes from the clicker to the gun and ends as a change of the store's main parameter, unless
 * the shield or the loss of the gun stops it. Defence rockets report through the planet's listener
 * list and block signal. Effects take simulated time, so the order of shots and RunSeconds calls
 * matters.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/data/SavedDate.h"
#include "planet/view/Planet3D.h"
#include "planet/weapons/GunController.h"
#include "planet/weapons/Projectiles.h"
#include "planet/weapons/WeaponsRig.h"
#include "services/achievements/AchievementsController.h"
#include "simulation/RulesFixture.h"
#include "simulation/bonuses/BonusStatisticsController.h"
#include "simulation/clock/ClickerController.h"

namespace verdantOrb::testing_rules {
namespace {

// Keeps the count each call brings. It is the list's length after the change: the first rocket
// gives created 1, its removal gives destroyed 0.
struct Rockets : IRocketState {
  void CreateRocket(int count) override { created.push_back(count); }
  void DestroyRocket(int count) override { destroyed.push_back(count); }
  std::vector<int> created;
  std::vector<int> destroyed;
};

/// A gun of two levels, 2 s a bullet, 10 bullets at bullet level 1 and a bullet upgrade of 100 crystals base;
/// the planet with the scene's weapons around it, in a running game.
class WeaponsTest : public RulesFixture {
 protected:
  WeaponsTest() {
    StartRun();
    game.SetStateGame(StateGameEnum::Game);
    config.LvlGun = {Row(1, 0), Row(2, 90)};
    // The pool and the mounts come out of the rig, so it is built before the gun is given its
    // targets and mounts.
    rig.emplace(BuildWeapons(engine::Scenes().Root(), planet));
    gun.SetTargets(planet, clicker, bonuses, rig->pool);
    gun.SetMounts(rig->gunMount, Vec3(5, -5, 0), rig->laserGun, Vec3(-5, -5, 0));
    clicker.SetGun(gun);
    planet.rocketListeners = &listeners;
    listeners.Add(rockets);
    planet.onBlockEvents.Connect(planet, [this](int days) { blocks.push_back(days); });
  }

  static GunInfo Row(int level, int64_t cost) {
    GunInfo row;
    row.Lvl = level;
    row.TimeActivate = 2;
    row.GunObject = level == 1 ? "PlasmaGun" : "RocketGun";
    row.costGun = cost;
    row.basicCountBullet = 10;
    row.basicCostUpgrade = 100;
    // Equal bounds take chance out of the roll: a shot is 1000 times koefDamage 1.5, that is 1500
    // before bonuses.
    row.minDamageGun = 1000;
    row.maxDamageGun = 1000;
    row.koefDamage = 1.5f;
    return row;
  }

  /// Two levels of a bonus: 0.5 at level 0 and 2 at level 1.
  void AddBonus(BonusStaticType type) {
    BonusStaticsConfig catalogue;
    catalogue.BonusInfos = {{type, "", "", "", {{0, 0, 0.5f}, {1, 0, 2}}}};
    bonuses.Init(catalogue);
    bonuses.CreateBonuses();
  }

  // Starts a rocket, gives it a frame and returns the first one found in flight, passing over
  // exploded ones. It expects no other rocket in the air, since the older one could be returned
  // instead, and it throws when none flies, so a test cannot go on without a rocket.
  RocketDefenseFly& Launch(float seconds) {
    planet.StartRocket(seconds);
    RunFrames(1);
    for (RocketDefenseFly* rocket : engine::Scenes().FindAll<RocketDefenseFly>()) {
      if (rocket->IsFlying()) return *rocket;
    }
    throw std::logic_error("no rocket flies");
  }

  Planet3D& planet = Planet3D::Spawn(engine::Scenes().Root(), PlanetLook{});
  BonusStatisticsController& bonuses = Spawn<BonusStatisticsController>();
  ClickerController& clicker = Spawn<ClickerController>();
  GunController& gun = Spawn<GunController>();
  std::optional<WeaponsRig> rig;
  GunInfoConfig config;
  ListenerList<IRocketState> listeners;
  Rockets rockets;
  std::vector<int> blocks;
};

TEST_F(WeaponsTest, BulletsEarnedWhileClosedRoundHalvesToEvenStopAtCapacityAndRestartThePeriod) {
  struct Case {
    double periods;
    int earned;
  };
  // A period is 2 s. Two and a half periods round to 2 and three and a half to 4, both to the even
  // side; a start time in the future earns nothing, and 40 periods stop at the capacity of 10.
  for (const Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{0.6, 1}, Case{-40, 0}, Case{40, 10}}) {
    store.BulletInfo()->Bullet = 0;
    store.BulletInfo()->TimeStartRepair = SavedDateFromNow(-c.periods * 2);
    gun.Init(config);
    EXPECT_EQ(store.Bullet(), c.earned) << c.periods << " periods away";
    EXPECT_NEAR(ProfileNow() - FromSavedDate(store.BulletInfo()->TimeStartRepair), 0, 0.01);
  }
}

TEST_F(WeaponsTest, TheRefillAddsABulletAPeriodAndStopsWhenFull) {
  gun.Init(config);
  store.AddBullet(8);
  ASSERT_EQ(store.Bullet(), 8);
  EXPECT_TRUE(gun.IsNeedActivateTimer());
  RunSeconds(2.1);
  EXPECT_EQ(store.Bullet(), 9);
  RunSeconds(2);
  EXPECT_EQ(store.Bullet(), 10);
  EXPECT_FALSE(gun.IsNeedActivateTimer());
  RunSeconds(5);
  EXPECT_EQ(store.Bullet(), 10);
}

TEST_F(WeaponsTest, CapacityAndPricesGrowByTheBalanceFactorsAndUpgradesPayOrTellTheDeficit) {
  gun.Init(config);
  // Capacity is 10 times 1.2 for each level above the first, so level 3 gives 14.4. The bullet
  // upgrade costs 100 times 1.3 to the power of the level: 130, then 169. The gun upgrade takes
  // the price of the next row, 90.
  EXPECT_FLOAT_EQ(gun.GetCountMaxBullet(1), 10);
  EXPECT_NEAR(gun.GetCountMaxBullet(3), 14.4f, 1e-4f);
  EXPECT_EQ(gun.GetCostUpgradeBullet(), 130);
  EXPECT_EQ(gun.GetCostUpgradeGun(), 90);

  std::vector<int64_t> deficits;
  gun.onNotEnoughMoney.Connect(gun, [&](int64_t deficit) { deficits.push_back(deficit); });
  store.SetHardMoney(50);
  store.AddBullet(5);
  EXPECT_FALSE(gun.UpgradeGun());
  EXPECT_THAT(deficits, testing::ElementsAre(40));
  EXPECT_EQ(store.PlayerData()->InfoGunData->LvlGun, 1);

  store.SetHardMoney(500);
  ASSERT_TRUE(gun.UpgradeBullet());
  EXPECT_EQ(store.HardMoney(), 370);
  EXPECT_EQ(store.BulletInfo()->MaxBullet, 12);
  EXPECT_EQ(store.Bullet(), 6) << "an upgrade gives a bullet";
  EXPECT_EQ(gun.GetCostUpgradeBullet(), 169);
  ASSERT_TRUE(gun.UpgradeGun());
  EXPECT_EQ(store.HardMoney(), 280);
  EXPECT_EQ(gun.InfoGun().Lvl, 2);
  EXPECT_TRUE(gun.IsMaxUpgradeGun());

  // A damaged profile's level of billions gives the largest figures, not a wait of billions of steps.
  store.PlayerData()->InfoGunData->LvlBullet = std::numeric_limits<int>::max();
  EXPECT_EQ(gun.GetCountMaxBullet(std::numeric_limits<int>::max()), std::numeric_limits<float>::infinity());
  EXPECT_EQ(gun.GetCostUpgradeBullet(), std::numeric_limits<int>::max());
}

TEST_F(WeaponsTest, ADamageBonusBelowOneDoesNotLowerTheRoll) {
  gun.Init(config);
  EXPECT_FLOAT_EQ(gun.GetDeathShoot(), 1500) << "without the bonus";
  AddBonus(BonusStaticType::ProjectileDamage);
  // At level 0 the bonus is 0.5, which would give 750; the factor counts as at least 1. At level 1
  // it is 2 and doubles 1500 to 3000.
  EXPECT_FLOAT_EQ(gun.GetDeathShoot(), 1500);
  store.SetLevelBonus(BonusStaticType::ProjectileDamage, 1);
  EXPECT_FLOAT_EQ(gun.GetDeathShoot(), 3000);
}

TEST_F(WeaponsTest, AHitSetsEachChosenLayerToItsShareOfTheDamage) {
  gun.Init(config);
  int chosen = 0;
  for (int i = 0; i < 8; ++i) {
    *store.LastDayInfo()->InfoLayerPlanet = InfoLayer(0.9f, 0.9f, 0.9f, 0.9f);
    // A chosen layer is set to 0.3, not lowered by it, which would leave 0.6. The layers go back
    // to 0.9 before each round, so all rounds start alike.
    const InfoLayer after = gun.ChangeLayer(3000);
    for (const float layer : {after.LayerGround, after.LayerWater, after.LayerClouds, after.LayerAir}) {
      EXPECT_THAT(layer, testing::AnyOf(testing::FloatEq(0.9f), testing::FloatNear(0.3f, 1e-6f)));
      chosen += layer < 0.5f;
    }
  }
  EXPECT_GT(chosen, 0);
  EXPECT_LT(chosen, 32);
}

TEST_F(WeaponsTest, ADefenceRocketFliesTwoSecondsAtLeastAndLeavesTheListWhenItArrives) {
  gun.Init(config);
  // Without the zone at the end of the path, arrival alone must take it off the list.
  engine::Scenes().Root().Find("RocketDeactivate").SetActive(false);
  // A negative time is raised to the 2 s minimum: the rocket still flies after 1.8 s and has
  // exploded after 2.2 s.
  RocketDefenseFly& rocket = Launch(-3);
  RunSeconds(1.2);
  EXPECT_THAT(planet.RocketList(), testing::ElementsAre(&rocket));
  EXPECT_THAT(rockets.created, testing::ElementsAre(1));
  RunSeconds(0.6);
  EXPECT_TRUE(rocket.IsFlying());
  RunSeconds(0.4);
  EXPECT_TRUE(rocket.IsExploded());
  EXPECT_THAT(planet.RocketList(), testing::IsEmpty());
  EXPECT_THAT(rockets.destroyed, testing::ElementsAre(0));
  EXPECT_THAT(blocks, testing::ElementsAre(15));
}

TEST_F(WeaponsTest, AShotDownRocketNeitherArrivesNorCountsTwice) {
  gun.Init(config);
  auto& statistics = AchievementsController::Instance();
  const int before = statistics.Value(StatisticValues::DestroyRokcetN);
  RocketDefenseFly& rocket = Launch(3);
  RunSeconds(1.8);
  ASSERT_EQ(planet.GetRocket(), &rocket.node);
  rocket.DestroyAttack();
  // The second call finds the rocket already destroyed and adds nothing to the statistic or the
  // list reports. The 4 s after it run past the planned arrival at 3 s, which must not block
  // events.
  rocket.DestroyAttack();
  RunSeconds(4);
  EXPECT_THAT(blocks, testing::IsEmpty());
  EXPECT_THAT(planet.RocketList(), testing::IsEmpty());
  EXPECT_THAT(rockets.destroyed, testing::ElementsAre(0));
  EXPECT_EQ(statistics.Value(StatisticValues::DestroyRokcetN), before + 1);
}

TEST_F(WeaponsTest, TheListTakesARocketOnceAndIgnoresOneItDoesNotHold) {
  gun.Init(config);
  // Thirty seconds keep it in the air for the whole test. Leaving the list does not end its
  // flight, so it is the one rocket still counted at the end.
  RocketDefenseFly& rocket = Launch(30);
  planet.AddRocket(rocket);
  planet.AddRocket(rocket);
  EXPECT_THAT(rockets.created, testing::ElementsAre(1));
  planet.RemoveRocket(rocket);
  planet.RemoveRocket(rocket);
  EXPECT_THAT(rockets.destroyed, testing::ElementsAre(0));
  planet.BlockRocket(true);
  planet.StartRocket(5);
  RunFrames(1);
  EXPECT_EQ(std::ranges::count_if(engine::Scenes().FindAll<RocketDefenseFly>(),
                                  [](const RocketDefenseFly* r) { return r->IsFlying(); }),
            1)
      << "a blocked planet launches no more";
}

TEST_F(WeaponsTest, APlayerRocketWhoseTargetBlewUpFirstBlowsUpToo) {
  gun.Init(config);
  // Fast enough to reach the wreck while it burns, or too slow to reach it before it goes back to the pool.
  for (const auto& [speedTime, seconds] :
       {std::pair(0.5f, 1.0), {200.f, RocketDefenseFly::kAfterExplosionSeconds + 0.5}}) {
    RocketDefenseFly& target = Launch(3);
    RunSeconds(1.8);
    ASSERT_EQ(planet.GetRocket(), &target.node);
    Node* copy = rig->pool.InstantiateFromPool(WeaponTemplates::PlayerRocket(), Vec3(0, 0, 5), kNoRotation,
                                               PoolType::Bullet);
    ASSERT_NE(copy, nullptr);
    auto& rocket = *copy->Get<RocketPlayerBullet>();
    rocket.Init(Vec3(0), speedTime);
    ASSERT_TRUE(rocket.IsActivity);
    target.DestroyAttack();
    RunSeconds(seconds);
    EXPECT_FALSE(rocket.IsActivity) << speedTime << " s: it does not hang in the air";
    EXPECT_FALSE(rocket.mainTransform.IsActiveSelf()) << speedTime << " s";
    // Waits until the wreck and the impact are over, so the next case does not meet leftovers of
    // this one.
    RunSeconds(RocketDefenseFly::kAfterExplosionSeconds + RocketPlayerBullet::kAfterImpactSeconds);
  }
}

TEST_F(WeaponsTest, EveryLaunchOfAPooledRocketStartsFromTheTemplatesMass) {
  gun.Init(config);
  for (int launch = 0; launch < 3; ++launch) {
    Node* copy = rig->pool.InstantiateFromPool(WeaponTemplates::PlayerRocket(), Vec3(0, 0, 5), kNoRotation,
                                               PoolType::Bullet);
    ASSERT_NE(copy, nullptr);
    copy->scale = Vec3(2);
    auto& rocket = *copy->Get<RocketPlayerBullet>();
    rocket.Init(Vec3(0, 0, 9), 1);
    // A scale of 2 gives four times the mass. Were it worked out from the last launch's mass, the
    // second round would give 16 times and the third 64.
    EXPECT_FLOAT_EQ(rocket.rigidbody.mass, rocket.templateMass * 4);
    rig->pool.DestroyFromPool(*copy);
  }
}

TEST_F(WeaponsTest, TheEventLaserPassesWithoutAShieldAndASecondShotAnswersTheFirstAtOnce) {
  gun.Init(config);
  LaserGunObject& laser = rig->laserGun;
  laser.node.SetActive(true);
  std::vector<std::string> answers;
  // Makes a callback that notes who was answered, with a plus for passed and a minus for stopped.
  // The name is copied because the callback runs after this call has returned.
  const auto answer = [&](std::string who) {
    return [&, who](bool passed) { answers.push_back(who + (passed ? "+" : "-")); };
  };
  gun.ShootLaser(Color(0, 1, 0, 1), answer("first"));
  RunFrames(2);
  gun.ShootLaser(Color(0, 1, 0, 1), answer("second"));
  // The second shot settles the first with a pass at once; its own answer comes when it ends.
  EXPECT_THAT(answers, testing::ElementsAre("first+"));
  RunSeconds(2);
  EXPECT_THAT(answers, testing::ElementsAre("first+", "second+"));
  planet.StartShield();
  RunSeconds(0.5);
  gun.ShootLaser(Color(0, 1, 0, 1), answer("shielded"));
  RunSeconds(2);
  EXPECT_THAT(answers, testing::ElementsAre("first+", "second+", "shielded-"));
}

TEST_F(WeaponsTest, APlasmaShotHitsThePlanetOnceAndTheShieldTakesIt) {
  store.VerdantOrbData()->WinParameter = 1e9f;
  gun.Init(config);
  gun.DisplayGun();
  RunSeconds(0.6);
  store.AddBullet(5);
  const float main = store.MainParameter();
  clicker.ClickShoot();
  RunSeconds(1.5);
  EXPECT_FLOAT_EQ(store.MainParameter(), main + 1500);
  EXPECT_TRUE(gun.IsCanShoot()) << "the beam's close re-arms the gun";
  planet.StartShield();
  RunSeconds(0.5);
  clicker.ClickShoot();
  RunSeconds(1.5);
  EXPECT_FLOAT_EQ(store.MainParameter(), main + 1500) << "the bubble stands between the beam and the planet";
}

TEST_F(WeaponsTest, ARocketsHitGoesToTheGunThatFiredItAndToNoneOnceThatGunIsGone) {
  store.VerdantOrbData()->WinParameter = 1e9f;
  // Set before Init, so the gun starts from the second row, RocketGun.
  store.PlayerData()->InfoGunData->LvlGun = 2;
  gun.Init(config);
  gun.DisplayGun();
  // Another gun in the scene is no gun of this model's.
  Spawn<GunController>();
  RunSeconds(0.6);
  store.AddBullet(5);
  const float main = store.MainParameter();
  const auto rocketsOut = [this] {
    return std::ranges::count_if(rig->pool.TakenObjects(), [](const ObjectsPool::Taken& taken) {
      return taken.poolType == PoolType::Bullet && taken.object.Get<RocketPlayerBullet>()->IsActivity;
    });
  };
  clicker.ClickShoot();
  RunSeconds(2);
  EXPECT_FLOAT_EQ(store.MainParameter(), main + 1500);

  clicker.ClickShoot();
  RunSeconds(0.2);
  ASSERT_EQ(rocketsOut(), 1);
  // Destroyed while its rocket is in the air. The rocket must still end within its life time and
  // return to the pool, without adding a hit.
  gun.node.Destroy();
  RunSeconds(RocketPlayerBullet::kLifeSeconds);
  EXPECT_FLOAT_EQ(store.MainParameter(), main + 1500) << "the gun is gone, and so is its hit";
  EXPECT_EQ(rocketsOut(), 0);
  EXPECT_THAT(rig->pool.TakenObjects(), testing::IsEmpty()) << "the rocket and the mark went back";
}

}  // namespace
}  // namespace verdantOrb::testing_rules
