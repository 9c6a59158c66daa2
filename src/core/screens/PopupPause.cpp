/*
 * Counts the holds of each kind in variables shared by all instances, so that the first hold saves
 * what it found and the last release puts it back.
 */
#include "core/screens/PopupPause.h"

#include "core/game/GameManager.h"
#include "engine/time/Clock.h"

namespace verdantOrb {
namespace {

/// The holds of each kind taken now, and what the first of them found.
int stateHolders = 0;
StateGameEnum foundState = StateGameEnum::MainMenu;
int timeHolders = 0;
float foundTimeScale = 1;

}  // namespace

PopupPause::~PopupPause() {
  if (!isHeld) return;
  if (kind == Kind::State) {
    --stateHolders;
  } else if (--timeHolders == 0) {
    engine::Clock().SetTimeScale(foundTimeScale);
  }
}

bool PopupPause::IsTimeHeld() { return timeHolders > 0; }

bool PopupPause::IsStateHeld() { return stateHolders > 0; }

void PopupPause::Hold() {
  if (kind == Kind::Time) {
    if (isHeld) return;
    isHeld = true;
    // Only the first hold may save the scale: with 1 found, a second hold would read the 0 set by
    // the first, and the last release would leave the time standing.
    if (timeHolders++ == 0) foundTimeScale = engine::Clock().TimeScale();
    engine::Clock().SetTimeScale(0);
    return;
  }
  GameManager& game = GameManager::Instance();
  if (!isHeld) {
    isHeld = true;
    if (stateHolders++ == 0) foundState = game.CurrentStateGame;
  }
  // A repeated state hold is not counted again, but it does set the pause anew.
  lastStateGame = foundState;
  game.SetStateGame(StateGameEnum::Pause);
}

void PopupPause::Release() {
  if (!isHeld) return;
  isHeld = false;
  if (kind == Kind::Time) {
    if (--timeHolders == 0) engine::Clock().SetTimeScale(foundTimeScale);
  } else if (--stateHolders == 0) {
    GameManager::Instance().SetStateGame(foundState);
  }
}

}  // namespace verdantOrb
