// Renders a recipe into samples: places its notes, adds the room, and brings the peak to the recipe's level.
#pragma once

#include <vector>

#include "Recipe.h"

namespace sound {

/// An effect starts and ends at silence; a loop's last sample flows into its first.
std::vector<float> Render(const Recipe& recipe);

}  // namespace sound
