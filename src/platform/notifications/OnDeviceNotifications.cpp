/*
 * Hands a new local notification center to the controller; constructing it already loads the plans
 * saved earlier.
 */
#include "platform/notifications/OnDeviceNotifications.h"

#include "platform/notifications/LocalNotificationCenter.h"
#include "services/notifications/NotificationsController.h"

namespace verdantOrb {

void InstallOnDeviceNotifications() {
  NotificationsController::Instance().UseSystem(std::make_unique<LocalNotificationCenter>());
}

}  // namespace verdantOrb
