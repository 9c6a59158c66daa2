/*
 * Follows an upgrade from payment to the raised level, whether it ends by its timer, by a paid
 * speed-up or at once. BuyUpgrade takes the money and starts the timer, engine time runs it down,
 * and the end raises the level and the layers. Each start and end also sends a new reminder plan,
 * which is seen twice: as `plans` from the controller and as `onDevice` after the notification
 * service has handled it. Time is moved by RunSeconds, so the tests can stop just before and just
 * after an end.
 */
#include <gmock/gmock.h>

#include "RulesFixture.h"
#include "services/notifications/NotificationsController.h"
#include "simulation/modificators/ModificatorsController.h"

namespace verdantOrb::testing_rules {
namespace {

// Takes the place of an interface row, and keeps timer ticks apart from refreshes so that a test
// can tell a running upgrade from a finished one.
struct Row : IModificatorRow {
  ModificatorType TypeModificator() const override { return ModificatorType::Mod1; }
  bool IsStopUpgrade() const override { return false; }
  void UpdateTimer(double remaining) override { lastRemaining = remaining; }
  void UpdateInfo() override { ++infoUpdates; }
  double lastRemaining = 0;
  int infoUpdates = 0;
};

/// What the device has planned: each cancel empties it.
struct DevicePlans : INotificationSystem {
  explicit DevicePlans(std::vector<NotificationPlan>& planned) : planned(planned) {}
  void RegisterChannel(const NotificationChannel&) override {}
  void CancelAll() override { planned.clear(); }
  void Schedule(const NotificationPlan& notification) override { planned.push_back(notification); }
  // Refers to the test's own list, which stays readable after this object has been handed to the
  // notifications controller.
  std::vector<NotificationPlan>& planned;
};

/// Mod1: price 100 × 2 a level, 10 s × 2 a level, a speed-up of 50 crystals, air +0.1 a completed level.
class UpgradeTest : public RulesFixture {
 protected:
  UpgradeTest() {
    config = BaseMod(ModificatorType::Mod1, 1, 1);
    config->BaseCost = 100;
    config->koefCost = 2;
    config->baseTimeUpgrade = 10;
    config->koefTimer = 2;
    config->BaseSpeedingCost = 50;
    config->koefSpeedingCost = 1;
    config->KoefChangeLayer.LayerAirN = 0.1f;
    NotificationsController::Instance().UseSystem(std::make_unique<DevicePlans>(onDevice));
    StartRun();
    // The controller shares this config rather than copying its values, so a test can still change
    // them before it buys.
    controller.Init({config});
    controller.onPlanReminders.Connect(controller,
                                       [this](const ReminderPlan& plan) { plans.push_back(plan); });
    controller.onUpgradeFinished.Connect(controller, [this](ModificatorType) { ++finished; });
  }

  int Level() const { return controller.GetUpgradeInfo(ModificatorType::Mod1)->Level; }

  std::shared_ptr<DefaultModConfig> config;
  ModificatorsController& controller = Spawn<ModificatorsController>();
  std::vector<ReminderPlan> plans;
  std::vector<NotificationPlan> onDevice;
  int finished = 0;
};

TEST_F(UpgradeTest, AFailedPaymentChangesNothing) {
  // One short of the price of 100: no money is taken, no timer starts and no reminder is planned.
  store.SetMoney(99);
  EXPECT_FALSE(controller.BuyUpgrade(ModificatorType::Mod1));
  EXPECT_EQ(store.Money(), 99);
  EXPECT_FALSE(controller.GetUpgradeInfo(ModificatorType::Mod1)->IsUpgrade);
  EXPECT_TRUE(plans.empty());
}

TEST_F(UpgradeTest, ATimedUpgradeRaisesTheLevelOnceWhenItRunsOut) {
  store.SetMoney(100);
  Row row;
  ASSERT_TRUE(controller.BuyUpgrade(ModificatorType::Mod1));
  controller.CheckUpgrade(row);
  EXPECT_EQ(store.Money(), 0);
  EXPECT_FALSE(controller.BuyUpgrade(ModificatorType::Mod1));  // one at a time
  ASSERT_EQ(plans.size(), 1u);
  EXPECT_EQ(plans[0].notifications.size(), 2u);
  EXPECT_EQ(plans[0].notifications[1].textKey, "Push_Upgrade");
  ASSERT_EQ(onDevice.size(), 2u) << "the device holds the reminder and the upgrade notice";
  // The general reminder comes after 43,200 s, which is 12 hours; the upgrade notice comes a
  // minute after the 10 s upgrade ends.
  EXPECT_EQ(onDevice[0].fireTime, host.now.AddSeconds(43200));
  EXPECT_EQ(onDevice[1].smallIcon, "icon_small_2");
  EXPECT_EQ(onDevice[1].fireTime, host.now.AddSeconds(10 + 60));

  // 9.9 s and then 0.2 s place the end at 10 s between the two checks.
  RunSeconds(9.9);
  EXPECT_EQ(Level(), 1);
  EXPECT_GT(row.lastRemaining, 0);
  RunSeconds(0.2);
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(row.infoUpdates, 1);
  EXPECT_FLOAT_EQ(store.LastDayInfo()->InfoLayerPlanet->LayerAir, 0.7f);  // 0.5 + 0.1 × 2
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(plans.back().notifications.size(), 1u);
  // The new plan cancels the old one first, so the upgrade notice is gone and only the general
  // reminder is left.
  ASSERT_EQ(onDevice.size(), 1u);
  EXPECT_EQ(onDevice[0].smallIcon, "icon_small");
  // Nothing is running any more, so ending it again is refused and the level is not raised twice.
  EXPECT_FALSE(controller.EndUpgrade(ModificatorType::Mod1));
  EXPECT_EQ(Level(), 2);
  // At level 2 the factors apply once: 100 × 2 for the price and 10 s × 2 for the time.
  EXPECT_EQ(controller.GetUpgradeCost(ModificatorType::Mod1), 200);
  EXPECT_FLOAT_EQ(controller.GetTimeUpgrade(ModificatorType::Mod1), 20);
}

TEST_F(UpgradeTest, TheSpeedUpPriceIsRightFromTheStartAndShrinksWithTime) {
  store.SetMoney(100);
  store.SetHardMoney(0);
  // With no upgrade running there is nothing to speed up, so the price is 0.
  EXPECT_EQ(controller.GetSpeedUpPrice(ModificatorType::Mod1), 0);
  ASSERT_TRUE(controller.BuyUpgrade(ModificatorType::Mod1));
  // Read before any frame has run, so the full price must not depend on a first timer tick.
  EXPECT_EQ(controller.GetSpeedUpPrice(ModificatorType::Mod1), 50);
  RunSeconds(5);
  // Half of the 10 s is left, so half of the 50 is asked, give or take one for frame steps and
  // rounding.
  EXPECT_NEAR(controller.GetSpeedUpPrice(ModificatorType::Mod1), 25, 1);
  // Without crystals the speed-up is refused and the upgrade simply goes on.
  EXPECT_FALSE(controller.SpeedUpUpgrade(ModificatorType::Mod1));
  EXPECT_EQ(Level(), 1);

  store.SetHardMoney(100);
  // The price falls with time, so it is read right before paying to match what is taken.
  const int64_t price = controller.GetSpeedUpPrice(ModificatorType::Mod1);
  ASSERT_TRUE(controller.SpeedUpUpgrade(ModificatorType::Mod1));
  EXPECT_EQ(store.HardMoney(), 100 - price);
  EXPECT_EQ(Level(), 2);
  EXPECT_FALSE(controller.SpeedUpUpgrade(ModificatorType::Mod1));
  // Runs past the moment the timer would have ended, to show that the speed-up also stopped it and
  // no second level follows.
  RunSeconds(10);
  EXPECT_EQ(Level(), 2);
}

TEST_F(UpgradeTest, AnUpgradeOfNoTimeCompletesAtOnceAndTheTopLevelEndsTheUpgrades) {
  config->baseTimeUpgrade = 0;
  store.SetMoney(1000);
  ASSERT_TRUE(controller.BuyUpgrade(ModificatorType::Mod1));
  EXPECT_EQ(Level(), 2);
  ASSERT_EQ(plans.size(), 1u);
  // No notice is planned for an upgrade that has already ended, only the general reminder.
  EXPECT_EQ(plans[0].notifications.size(), 1u);
  EXPECT_EQ(plans[0].notifications[0].textKey, "Push_12");
  ASSERT_TRUE(controller.BuyUpgrade(ModificatorType::Mod1));
  EXPECT_EQ(Level(), 3);
  // BaseMod sets the top level to 3, so a further purchase is refused.
  EXPECT_FALSE(controller.CanUpgrade(ModificatorType::Mod1));
  EXPECT_FALSE(controller.BuyUpgrade(ModificatorType::Mod1));
  // The two purchases cost 100 and 200, and the refused third took nothing from the remaining 700.
  EXPECT_EQ(store.Money(), 700);
}

}  // namespace
}  // namespace verdantOrb::testing_rules
