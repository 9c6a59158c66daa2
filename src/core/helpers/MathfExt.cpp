/*
 * Rounds by scaling, rounding to a whole number and scaling back. The step functions divide by the
 * step first, while the parts functions multiply by the number of parts first.
 */
#include "core/helpers/MathfExt.h"

#include <cmath>

#include "engine/base/Math.h"

namespace verdantOrb::MathfExt {
namespace {

/// Beyond 2^23 every float is whole already, and a non-number stays one.
float RoundHalfEven(float value) {
  constexpr float kAllWhole = 8388608.0f;
  return std::abs(value) < kAllWhole ? static_cast<float>(engine::RoundToLong(value)) : value;
}

int Whole(float value) { return engine::TruncateToInt(value); }

}  // namespace

int RoundBy(float value, int step) {
  const auto by = static_cast<float>(step);
  // For a step of 10, 25 becomes 2.5, then 2, then 20, while 35 becomes 3.5, then 4, then 40.
  return Whole(RoundHalfEven(value / by) * by);
}

int CeilBy(float value, int step) {
  const auto by = static_cast<float>(step);
  return Whole(std::ceil(value / by) * by);
}

int FloorBy(float value, int step) {
  const auto by = static_cast<float>(step);
  // Goes down for negatives too: -5 by 10 gives -10.
  return Whole(std::floor(value / by) * by);
}

float CeilFloatBy(float value, int parts) {
  const auto by = static_cast<float>(parts);
  // With 4 parts, 0.3 becomes 1.2, then 2, then 0.5.
  return std::ceil(value * by) / by;
}

float RoundFloatBy(float value, int parts) {
  const auto by = static_cast<float>(parts);
  return RoundHalfEven(value * by) / by;
}

}  // namespace verdantOrb::MathfExt
