// What the game is made of, installed on whichever host runs it: the window or the test harness.
#pragma once

namespace engine {
class Engine;
}

namespace verdantOrb {

/// Registers the scenes in build order and the game's widget types, hands the text tables to the canvas,
/// and asks for the first scene.
void InstallGame(engine::Engine& engine);

}  // namespace verdantOrb
