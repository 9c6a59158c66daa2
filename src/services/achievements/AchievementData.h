// One row of the achievements table, and who is told when achievements are earned.
#pragma once

#include <vector>

#include "services/achievements/AchievementConfig.h"

namespace verdantOrb {

struct AchievementData {
  AchievementInfo Info;
  bool Earned = false;
  /// The statistic's current value, which may be far above the limit.
  int Value = 0;
  /// min(Value / Limit, 1).
  float Percent = 0;
};

/// The game scene's popup queue.
class IAchievementGlobalEarnedListener {
 public:
  virtual ~IAchievementGlobalEarnedListener() = default;
  virtual void AchievementsEarned(const std::vector<AchievementNames>& achEarned) = 0;
};

}  // namespace verdantOrb
