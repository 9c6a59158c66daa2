#include "core/screens/PopupPause.h"

#include "core/game/GameManager.h"

namespace verdantOrb {
namespace {

/// The popups that hold the pause now, and the state the first of them found.
int holders = 0;
StateGameEnum foundState = StateGameEnum::MainMenu;

}  // namespace

PopupPause::~PopupPause() {
  if (isHeld) --holders;
}

void PopupPause::Hold() {
  GameManager& game = GameManager::Instance();
  if (!isHeld) {
    isHeld = true;
    if (holders++ == 0) foundState = game.CurrentStateGame;
  }
  lastStateGame = foundState;
  game.SetStateGame(StateGameEnum::Pause);
}

void PopupPause::Release() {
  if (!isHeld) return;
  isHeld = false;
  if (--holders == 0) GameManager::Instance().SetStateGame(foundState);
}

}  // namespace verdantOrb
