// Shuffling in place with the engine's random generator.
#pragma once

#include <ranges>
#include <utility>

#include "engine/base/Random.h"

namespace verdantOrb::UtilityQR {

/// An array, a list or a span of them. Swaps each position i with a position drawn uniformly from i to the
/// end, so every order is as likely.
template <std::ranges::random_access_range Items>
void Shuffle(Items&& items) {
  const int count = static_cast<int>(std::ranges::size(items));
  auto first = std::ranges::begin(items);
  for (int i = 0; i < count; ++i) std::swap(first[i], first[engine::Dice().Range(i, count)]);
}

}  // namespace verdantOrb::UtilityQR
