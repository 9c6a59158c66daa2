/*
 * Moves each shown value one step toward its target per call and reports whether it had to move.
 * The integer and the one-argument float steps depend on the gap alone, so their pace follows the
 * frame rate, while the others scale with the frame time.
 */
#include "core/helpers/SmoothChangers.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Math.h"
#include "engine/time/Clock.h"

namespace verdantOrb {
namespace {

/// |to - from|, exact and without overflow.
uint64_t Distance(int64_t from, int64_t to) {
  // Subtracting as unsigned keeps the widest gap, INT64_MIN to INT64_MAX, in range.
  return to > from ? static_cast<uint64_t>(to) - static_cast<uint64_t>(from)
                   : static_cast<uint64_t>(from) - static_cast<uint64_t>(to);
}

}  // namespace

bool SmoothInt64Changer::UpdateValue() {
  if (curValue == newValue) return false;
  const float gap = static_cast<float>(Distance(curValue, newValue));
  // At most a fifth of the gap, so the sum stays between the two values.
  const int64_t step = engine::TruncateToLong(std::max(gap / 5, 1.0f));
  curValue = newValue > curValue ? curValue + step : curValue - step;
  // A gap of 100 moves by 20; a gap of 2 moves by 1 and then snaps over the last 1.
  if (Distance(curValue, newValue) < 2) curValue = newValue;
  return true;
}

bool SmoothFloatChanger::UpdateValue() {
  if (curValue == newValue) return false;
  curValue += (newValue - curValue) / 15;
  return true;
}

bool SmoothFloatChanger::UpdateValue(float speed) {
  if (curValue == newValue) return false;
  const float gap = newValue - curValue;
  // The sign and size multiply back to the gap: speed 2 at a frame of 0.02 seconds closes 4
  // percent of it.
  curValue += std::copysign(1.0f, gap) * engine::Clock().Delta() * std::abs(gap) * speed;
  return true;
}

bool SmoothTimeDateChanger::UpdateValue() {
  if (curValue == newValue) return false;
  const double gap = newValue - curValue;
  // At a frame of 0.02 seconds a gap of 100 seconds moves by 2, and gaps under 50 move by the
  // minimum of 1.
  const double step = std::max(std::abs(gap) * engine::Clock().Delta(), 1.0);
  curValue = curValue.AddSeconds(std::copysign(step, gap));
  if (std::abs(newValue - curValue) < 2) curValue = newValue;
  return true;
}

}  // namespace verdantOrb
