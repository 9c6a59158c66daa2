/*
 * Plans reminders and notices through the controller and watches the local notification center
 * deliver them as the host's clock moves. A new plan replaces the former ones, a delivered one is
 * set again twelve hours on, and the plans are stored, so a new center finds them after an engine
 * restart.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "platform/notifications/LocalNotificationCenter.h"
#include "services/notifications/NotificationsController.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

using testing::ElementsAre;
using testing::Field;

class OnDeviceNotificationsTest : public testing_support::EngineTest {
 protected:
  // The controller takes ownership of the center, so the reference returned is good only as long
  // as the controller keeps it.
  LocalNotificationCenter& Start() {
    auto system = std::make_unique<LocalNotificationCenter>();
    LocalNotificationCenter& kept = *system;
    NotificationsController& controller = Spawn<NotificationsController>();
    controller.UseSystem(std::move(system));
    RunFrames(1);
    return kept;
  }
  engine::DateTime Now() const { return host.now; }
};

TEST_F(OnDeviceNotificationsTest, EachPlanCancelsWhatWasPlannedBefore) {
  LocalNotificationCenter& center = Start();
  NotificationsController& controller = NotificationsController::Instance();
  EXPECT_EQ(center.Channel().id, "TallowenBrinkhaven");
  controller.PlanReminderAndNotice("Push_12", 600, "PushLootBoxOpen", "icon_small_3", "icon_big_3");
  controller.PlanReminderAndNotice("Push_12", 300, "Push_Upgrade", "icon_small_2", "icon_big_2");
  EXPECT_THAT(center.Plans(), ElementsAre(Field(&NotificationPlan::smallIcon, "icon_small"),
                                          Field(&NotificationPlan::smallIcon, "icon_small_2")));
  // Plan 0 is the reminder, set 12 hours (43200 s) ahead; plan 1 is the notice, due after the
  // delay given in the call.
  EXPECT_EQ(center.Plans()[0].fireTime, Now().AddSeconds(43200));
  EXPECT_EQ(center.Plans()[1].title, "Verdant Orb");
  controller.PlanReminder("Push_12");
  EXPECT_THAT(center.Plans(), ElementsAre(Field(&NotificationPlan::smallIcon, "icon_small")));
}

TEST_F(OnDeviceNotificationsTest, ADueNoticeFlashesTheWindowInTheBackgroundAndRepeatsEveryTwelveHours) {
  LocalNotificationCenter& center = Start();
  NotificationsController::Instance().PlanReminderAndNotice("Push_12", 60, "Push_Upgrade", "s", "l");
  const engine::DateTime firstFire = center.Plans()[1].fireTime;
  runningEngine->SetInBackground(true);
  RunSeconds(59);
  EXPECT_EQ(host.windowFlashes, 0);
  RunSeconds(2);
  EXPECT_EQ(host.windowFlashes, 1);
  ASSERT_EQ(center.Plans().size(), 2U);
  // Twelve hours from the planned time, not from the later moment of delivery.
  EXPECT_EQ(center.Plans()[1].fireTime, firstFire.AddSeconds(43200));

  runningEngine->SetInBackground(false);
  RunFrames(1);
  host.now = host.now.AddSeconds(3 * 43200);
  RunFrames(1);
  EXPECT_EQ(host.windowFlashes, 1) << "in the foreground a due notice is only logged";
  // One delivery in the background and two after the jump of 36 hours: repeats missed in between
  // are not made up one by one.
  EXPECT_EQ(center.Delivered(), 3);
  EXPECT_GT(center.Plans()[0].fireTime, Now());
}

TEST_F(OnDeviceNotificationsTest, ThePlansOutliveTheProgram) {
  Start();
  NotificationsController::Instance().PlanReminder("Push_12");
  RestartEngine();
  LocalNotificationCenter again;
  ASSERT_EQ(again.Plans().size(), 1U);
  EXPECT_EQ(again.Plans()[0].fireTime, Now().AddSeconds(43200));
  EXPECT_EQ(again.Plans()[0].repeatHours, 12);
}

}  // namespace
}  // namespace verdantOrb
