/*
 * Registers one notification channel at the start, then plans localized notifications on it
 * through the system it was given. Both planning methods begin by cancelling everything, so what
 * they plan replaces the earlier plans. Without a system each call does nothing.
 */
#include "services/notifications/NotificationsController.h"

#include "core/localization/QLocalizationManager.h"
#include "engine/host/Host.h"

namespace verdantOrb {
namespace {

// 43200 seconds are 12 hours, the same span as the repeat: a reminder planned at 08:00 is due at
// 20:00 and then every 12 hours.
constexpr double kReminderSeconds = 43200;
constexpr float kRepeatHours = 12;

}  // namespace

void NotificationsController::OnStart() {
  if (!system) return;
  system->RegisterChannel({.id = ANDROID_CHANNEL_ID,
                           .name = "Default Channel",
                           .description = "Generic Notifications",
                           .importance = 4,
                           .canBypassDnd = false,
                           .canShowBadge = true,
                           .enableLights = false,
                           .enableVibration = false,
                           .lockScreenVisibility = 0});
}

void NotificationsController::OnUpdate() {
  if (system) system->Update();
}

void NotificationsController::DeleteAllNotification() {
  if (system) system->CancelAll();
}

void NotificationsController::UpdatePlan(engine::DateTime fireTime, const std::string& textKey,
                                         float repeatHours, const std::string& smallIcon,
                                         const std::string& largeIcon) {
  if (!system) return;
  // The text is looked up now, so the notification keeps the language that was current when it was
  // planned. The channel id must match the one registered in OnStart.
  system->Schedule({.title = kProductName,
                    .text = QTools::QLocalizationManager::Instance().GetLocalText(textKey),
                    .smallIcon = smallIcon,
                    .largeIcon = largeIcon,
                    .fireTime = fireTime,
                    .repeatHours = repeatHours,
                    .shouldAutoCancel = true,
                    .number = 1,
                    .channelId = ANDROID_CHANNEL_ID});
}

void NotificationsController::PlanReminder(const std::string& textKey) {
  DeleteAllNotification();
  UpdatePlan(Device().WallClock().AddSeconds(kReminderSeconds), textKey, kRepeatHours, "icon_small",
             "icon_big");
}

void NotificationsController::PlanReminderAndNotice(const std::string& reminderKey, double seconds,
                                                    const std::string& textKey, const std::string& smallIcon,
                                                    const std::string& largeIcon) {
  // Must come first: it cancels all notifications, so a notice planned before it would be lost.
  // Afterwards both are planned, each with its own 12-hour repeat.
  PlanReminder(reminderKey);
  UpdatePlan(Device().WallClock().AddSeconds(seconds), textKey, kRepeatHours, smallIcon, largeIcon);
}

}  // namespace verdantOrb
