#include "game/MainMenuGame.h"

namespace verdantOrb {

void MainMenuGame::StartGame() { Log::Info("The menu has started"); }

}  // namespace verdantOrb
