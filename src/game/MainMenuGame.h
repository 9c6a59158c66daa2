// The root of the menu scene, started once the scene is up.
#pragma once

#include "core/game/IGame.h"
#include "core/helpers/Singleton.h"

namespace verdantOrb {

class MainMenuGame : public Singleton<MainMenuGame>, public IGame {
 public:
  MainMenuGame() { BecomeInstance(); }

  /// The permanent bonuses and the tutorial of the menu join here as they are built.
  void StartGame() override;
};

}  // namespace verdantOrb
