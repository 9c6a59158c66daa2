// The one owner of the game's pause. Whatever is put over the game holds it: a popup pauses the game state;
// the quit dialog and a tip that asks for it stop the time; an ad card, the fake ad and a video stop the time
// too. Holds are counted per kind: the state or time scale the first hold of a kind found comes back when the
// last one lets go, in whatever order they go. Nothing else sets the time scale.
#pragma once

#include "core/game/GameState.h"

namespace verdantOrb {

class PopupPause {
 public:
  enum class Kind {
    /// The game state is `Pause` while held.
    State,
    /// The engine's time scale is 0 while held.
    Time,
  };

  explicit PopupPause(Kind kind = Kind::State) : kind(kind) {}
  PopupPause(const PopupPause&) = delete;
  PopupPause& operator=(const PopupPause&) = delete;
  /// A hold that goes with its scene while held lets go. The time found is given back, as the next scene
  /// would otherwise stand still; the state is not, as the next scene sets its own.
  ~PopupPause();

  /// Once per showing, however often it is called while held.
  void Hold();
  void Release();
  bool IsHeld() const { return isHeld; }

  /// Whether anything holds the time now.
  static bool IsTimeHeld();
  /// Whether a popup is up that pauses the game.
  static bool IsStateHeld();

  /// What the first of the state holds now taken found, given back when the last one goes.
  StateGameEnum lastStateGame = StateGameEnum::MainMenu;

 private:
  Kind kind;
  bool isHeld = false;
};

}  // namespace verdantOrb
