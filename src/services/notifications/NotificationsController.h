// Reminds the player through the device's notifications. Callers cancel everything and plan afresh, so at
// most one reminder and one upgrade or box notice are planned at a time.
#pragma once

#include <memory>
#include <string>

#include "core/helpers/Singleton.h"
#include "services/notifications/NotificationSystem.h"

namespace verdantOrb {

class NotificationsController : public Singleton<NotificationsController> {
 public:
  static constexpr const char* ANDROID_CHANNEL_ID = "TallowenBrinkhaven";
  /// The title of every notification: the product's name.
  static constexpr const char* kProductName = "Verdant Orb";

  void UseSystem(std::unique_ptr<INotificationSystem> newSystem) { system = std::move(newSystem); }
  INotificationSystem* System() const { return system.get(); }

  void DeleteAllNotification();
  /// `textKey` is looked up in the current language; a missing key gives an empty text.
  void UpdatePlan(engine::DateTime fireTime, const std::string& textKey, float repeatHours,
                  const std::string& smallIcon, const std::string& largeIcon);
  /// Cancels everything, then plans the 12-hour reminder from now: what the bootstrap and the callers
  /// that end something do.
  void PlanReminder(const std::string& textKey);
  /// The reminder, then a notice `seconds` from now, as a new box or an upgrade plans them.
  void PlanReminderAndNotice(const std::string& reminderKey, double seconds, const std::string& textKey,
                             const std::string& smallIcon, const std::string& largeIcon);

 protected:
  void OnCreate() override { node.KeepAcrossScenes(); }
  void OnStart() override;
  void OnUpdate() override;

 private:
  std::unique_ptr<INotificationSystem> system;
};

}  // namespace verdantOrb
