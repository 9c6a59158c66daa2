// Gives the game's analytics their on-device services. A real service plugs in here instead.
#pragma once

namespace verdantOrb {

/// Before the bootstrap starts analytics. Once per process.
void InstallOnDeviceAnalytics();

}  // namespace verdantOrb
