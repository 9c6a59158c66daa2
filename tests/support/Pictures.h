// Comparing pictures drawn by the GL driver.
#pragma once

#include <cstdlib>

#include "engine/graphics/Bitmap.h"

namespace testing_support {

/// The pixels of two pictures of one size whose colours are more than `tolerance` apart in a channel.
inline int PixelsApart(const engine::Bitmap& a, const engine::Bitmap& b, int tolerance) {
  int apart = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    for (size_t channel = 0; channel < 3; ++channel) {
      if (std::abs(a.pixels[i + channel] - b.pixels[i + channel]) > tolerance) {
        ++apart;
        break;
      }
    }
  }
  return apart;
}

}  // namespace testing_support
