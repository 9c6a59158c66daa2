// Where the tutorial's steps start: what asks for a step, and which screen shows its tip.
#pragma once

namespace verdantOrb {

class MainMenuGame;
class VerdantGame;

/// The planet asks for the satellites', shield's and plant protection's tips, and the day counters for the
/// tapping and events tips.
void ConnectGameTutorial(VerdantGame& game);
/// Back in the menu with crystals to spend, the bonus screen opens with its tip.
void ConnectMenuTutorial(MainMenuGame& menu);
/// At the end of the game scene's loading: the first of the opening steps not yet done, on its screen.
/// False when those steps are all done.
bool RouteOpeningSteps();

}  // namespace verdantOrb
