// Every popup that closes asks for the pacing of interstitials; the game scene's root answers it.
#pragma once

#include "core/Common.h"

namespace verdantOrb {

/// Nobody listens in the menu scene, where a closing popup therefore shows nothing.
inline Signal<> onPopupClosed;

}  // namespace verdantOrb
