/*
 * Picks the table row nearest to a day.
 */
#include "game/RateController.h"

#include <cstdlib>

namespace verdantOrb {

void RateConfig::Validate(const engine::ConfigRules& rules) const {
  rules.Require(!rewardInfos.empty(), "rewardInfos must hold at least one row");
}

float RateController::GetRate(int day) const {
  const RateInfo* nearest = nullptr;
  for (const RateInfo& row : rateConfig.rewardInfos) {
    // Strict comparison keeps the earlier row on a tie: with rows 10 and 20, day 15 gives row 10.
    if (!nearest || std::abs(row.day - day) < std::abs(nearest->day - day)) nearest = &row;
  }
  return nearest ? nearest->percent : 0;
}

}  // namespace verdantOrb
