// Pauses the game while a popup is shown and gives back the state it found: once per showing, however
// often the popup is shown again while it is up.
#pragma once

#include "core/game/GameState.h"

namespace verdantOrb {

class PopupPause {
 public:
  /// From OnShow.
  void Hold();
  /// From OnHide.
  void Release();

  StateGameEnum lastStateGame = StateGameEnum::MainMenu;

 private:
  bool isHeld = false;
};

}  // namespace verdantOrb
