// Gives the notifications controller the device's own notifications. A real system plugs in here instead.
#pragma once

namespace verdantOrb {

/// Before the bootstrap plans the first reminder. Once per process.
void InstallOnDeviceNotifications();

}  // namespace verdantOrb
