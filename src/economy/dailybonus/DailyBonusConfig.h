// The seven rewards of the daily-bonus cycle.
#pragma once

#include <vector>

#include "core/data/GameEnums.h"
#include "engine/files/Config.h"

namespace verdantOrb {

struct DailyBonusInfo {
  RewardTypeEnum rewardType = RewardTypeEnum::None;
  /// The amount; for a loot box its type.
  int countReward = 0;
  ItemsTypeEnum item = ItemsTypeEnum::None;

  RECORD_FIELDS(rewardType, countReward, item)
};

/// config/dailybonus.json: one row per cycle day 0 to 6.
struct DailyBonusConfig {
  static constexpr int kDays = 7;

  std::vector<DailyBonusInfo> DailyBonusInfos;

  RECORD_FIELDS(DailyBonusInfos)
  void Validate(const engine::ConfigRules& rules) const;
};

inline constexpr const char* kDailyBonusConfigFile = "config/dailybonus.json";

}  // namespace verdantOrb
