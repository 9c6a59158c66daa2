// Seeded random draws that come out the same on every machine.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}

  /// From 0 to 1, both possible.
  float Fraction();
  /// From `low` to `high`, both possible.
  float Range(float low, float high);
  /// From `low` up to but excluding `high`; `low` when there is nothing between them.
  int Range(int low, int high);
  /// Uniform over all rotations.
  Quat Rotation();

 private:
  uint64_t Next();

  uint64_t state;
};

/// The running engine's generator.
Random& Dice();

}  // namespace engine
