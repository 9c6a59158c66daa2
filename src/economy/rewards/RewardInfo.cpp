/*
 * Picks the index of one weight at random, using the engine's random fraction.
 */
#include "economy/rewards/RewardInfo.h"

#include "engine/base/Random.h"
#include "simulation/ecology/WeightedPick.h"

namespace verdantOrb {

const RandomInfo& PickRandomInfo(std::vector<RandomInfo>& entries, float r) {
  return entries[PickWeighted(entries, r)];
}

int PickWeightedIndex(const std::vector<float>& weights) {
  std::vector<RandomInfo> entries;
  entries.reserve(weights.size());
  // The id records the position in weights, so the winner leads back to the caller's row.
  for (std::size_t i = 0; i < weights.size(); ++i)
    entries.emplace_back(static_cast<int>(i), weights[i], weights[i]);
  return PickRandomInfo(entries, engine::Dice().Fraction()).id;
}

}  // namespace verdantOrb
