// Gives the game service the device's local player, and the game manager its way in. A real platform
// plugs in here instead.
#pragma once

namespace verdantOrb {

/// Once per process, after the game manager exists.
void InstallOnDeviceGameService();

}  // namespace verdantOrb
