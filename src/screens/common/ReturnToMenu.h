// How the settings, win and lose popups leave a run: the bars fade, the popup holds a moment and shrinks,
// and the scene changes 2.7 s after the click.
#pragma once

#include <functional>

#include "core/screens/GUIScreen.h"

namespace verdantOrb {

/// The game scene's screens that fade while a run is left: the game screen, the bars and the slider.
inline Signal<> onLeavingRun;

/// `leave` runs half a second of real time after the popup's panel has shrunk. Call it once per popup.
void LeaveRun(GUIScreen& popup, Widget& exitLoadTransform, std::function<void()> leave);

}  // namespace verdantOrb
