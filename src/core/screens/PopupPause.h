// Pauses the game while popups are shown and gives back the state the first of them found once the last one
// is gone, in whatever order they close: once per showing, however often a popup is shown again while it is
// up.
#pragma once

#include "core/game/GameState.h"

namespace verdantOrb {

class PopupPause {
 public:
  PopupPause() = default;
  PopupPause(const PopupPause&) = delete;
  PopupPause& operator=(const PopupPause&) = delete;
  /// A popup that goes with its scene while shown holds the pause no more; the next scene sets its own state.
  ~PopupPause();

  /// From OnShow.
  void Hold();
  /// From OnHide.
  void Release();

  /// What the first of the popups now shown found, given back when the last one goes.
  StateGameEnum lastStateGame = StateGameEnum::MainMenu;

 private:
  bool isHeld = false;
};

}  // namespace verdantOrb
