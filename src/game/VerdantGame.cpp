#include "game/VerdantGame.h"

#include "core/screens/PopupPacing.h"

namespace verdantOrb {

VerdantGame::VerdantGame() {
  BecomeInstance();
  onPopupClosed.Connect(*this, [this] { Ads(); });
}

void VerdantGame::StartGame() { Log::Info("The game scene has started"); }

// Interstitials and the rate-us prompt are paced here once the advertising controller exists.
void VerdantGame::Ads() {}

}  // namespace verdantOrb
