/*
 * Steps real and game time together, capping the game step before scaling: scale 2 allows 2/3 s.
 */
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

void GameClock::Advance(double realSeconds) {
  constexpr float kLongestStep = 1.0f / 3;
  realDelta = static_cast<float>(realSeconds);
  delta = std::min(realDelta, kLongestStep) * timeScale;
  realTime += realSeconds;
  gameTime += delta;
  ++frame;
}

}  // namespace engine
