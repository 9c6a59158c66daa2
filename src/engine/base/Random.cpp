/*
 * Draws fractions, ranges and rotations from one 64-bit state. The draws come from Next(), which
 * advances that state, so a seed repeats its results only when the calls come in the same order.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// SplitMix64.
uint64_t Random::Next() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

float Random::Fraction() {
  // The top 24 bits fit a float exactly; dividing by the largest, 16777215, makes 1 reachable.
  constexpr float kLargest = (1 << 24) - 1;
  return static_cast<float>(Next() >> 40) / kLargest;
}

float Random::Range(float low, float high) {
  return std::clamp(low + (high - low) * Fraction(), std::min(low, high), std::max(low, high));
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, since the distance can exceed an int: from -2000000000 to 2000000000 it is
  // 4000000000.
  const auto count = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

Quat Random::Rotation() {
  constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
  const float split = Fraction();
  const float first = Fraction() * kFullTurn;
  const float second = Fraction() * kFullTurn;
  const float a = std::sqrt(1 - split);
  const float b = std::sqrt(split);
  return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

}  // namespace engine
