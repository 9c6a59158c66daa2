#include "core/screens/PopupPause.h"

#include "core/game/GameManager.h"

namespace verdantOrb {

void PopupPause::Hold() {
  GameManager& game = GameManager::Instance();
  if (!isHeld) lastStateGame = game.CurrentStateGame;
  isHeld = true;
  game.SetStateGame(StateGameEnum::Pause);
}

void PopupPause::Release() {
  if (!isHeld) return;
  isHeld = false;
  GameManager::Instance().SetStateGame(lastStateGame);
}

}  // namespace verdantOrb
