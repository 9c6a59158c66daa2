// The state of the game as a whole.
#pragma once

#include "core/Common.h"
#include "core/data/GameEnums.h"

namespace verdantOrb {

/// `MainMenu` in the menu after a start or a return, `Menu` on the way to it, `Pause` under a popup, `Game`
/// while days pass.
NAMED_ENUM(StateGameEnum, MainMenu = 0, Menu = 1, Pause = 2, Game = 3);

/// Told of every change of the game state.
class IChangeStateGame : public Listener {
 public:
  virtual void OnChangeStateGame(StateGameEnum newState) = 0;
};

}  // namespace verdantOrb
