// A seeded source of chance, so that every build writes the same sounds.
#pragma once

#include <cstdint>

namespace sound {

class Noise {
 public:
  explicit Noise(uint32_t seed) : state(seed * 2654435761u ^ 0x9e3779b9u) {
    if (state == 0) state = 1;
  }

  /// Uniform in [0, 1).
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state / 4294967296.0;
  }

  /// Uniform in [-1, 1).
  double Signed() { return 2 * Next() - 1; }

 private:
  uint32_t state;
};

}  // namespace sound
