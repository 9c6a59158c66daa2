// The state of the game as a whole, and the planet and mode of a run.
#pragma once

#include "core/Common.h"

namespace verdantOrb {

/// `MainMenu` in the menu after a start or a return, `Menu` on the way to it, `Pause` under a popup, `Game`
/// while days pass.
NAMED_ENUM(StateGameEnum, MainMenu = 0, Menu = 1, Pause = 2, Game = 3);
NAMED_ENUM(ModeGame, Default = 0, GodMode = 1, GlobalWarming = 2, OceanProtection = 3, RedBook = 4);
NAMED_ENUM(NamePlanet, None = 0, Earth = 1);

/// Told of every change of the game state.
class IChangeStateGame : public Listener {
 public:
  virtual void OnChangeStateGame(StateGameEnum newState) = 0;
};

}  // namespace verdantOrb
