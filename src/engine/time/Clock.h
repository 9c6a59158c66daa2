// The three times: game time, which the time scale can stop; real time, which it cannot; and the wall clock.
#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

namespace engine {

class GameClock {
 public:
  /// Game seconds since the last frame; a long stall counts as a third of a second.
  float Delta() const { return delta; }
  float RealDelta() const { return realDelta; }
  /// Seconds since start-up, at the start of this frame.
  double GameTime() const { return gameTime; }
  double RealTime() const { return realTime; }
  /// 0 before the first frame.
  int64_t Frame() const { return frame; }

  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale; }

  void Advance(double realSeconds);

 private:
  float timeScale = 1;
  float delta = 0;
  float realDelta = 0;
  double gameTime = 0;
  double realTime = 0;
  int64_t frame = 0;
};

/// The running engine's clock.
GameClock& Clock();
/// The wall clock. The player can set it back.
DateTime Now();

}  // namespace engine
