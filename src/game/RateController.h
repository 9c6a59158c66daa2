// The rate of the win screen: how well a run did for the day it was won on.
#pragma once

#include <vector>

#include "core/Common.h"
#include "engine/files/Config.h"

namespace verdantOrb {

struct RateInfo {
  float percent = 0;
  int day = 0;

  RECORD_FIELDS(percent, day)
};

/// A mode's table, "config/rate/<mode>.json".
struct RateConfig {
  std::vector<RateInfo> rewardInfos;

  RECORD_FIELDS(rewardInfos)
  void Validate(const engine::ConfigRules& rules) const;
};

class RateController : public Component {
 public:
  void Init(RateConfig config) { rateConfig = std::move(config); }
  /// The percent of the row whose day is nearest; the first of equally near rows; 0 for an empty table.
  float GetRate(int day) const;

  RateConfig rateConfig;
};

}  // namespace verdantOrb
