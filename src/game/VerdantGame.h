// The root of the game scene: it holds the scene's controllers and wires them up when the scene starts.
#pragma once

#include "core/game/IGame.h"
#include "core/helpers/Singleton.h"

namespace verdantOrb {

class VerdantGame : public Singleton<VerdantGame>, public IGame {
 public:
  VerdantGame();

  /// Wires the scene's controllers in their fixed order, then the screens.
  void StartGame() override;
  /// The pacing hook of every closing popup.
  void Ads();
};

}  // namespace verdantOrb
