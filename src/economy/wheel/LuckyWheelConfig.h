// The fortune wheel's reward rows and the modifiers that change their chances by day, balances and boxes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/data/GameEnums.h"
#include "economy/boxes/BoxConfig.h"
#include "economy/items/ItemLevels.h"
#include "engine/files/Config.h"
#include "simulation/modificators/ModificatorConfigs.h"

namespace verdantOrb {

/// One reward row: `countReward` sectors, amounts in the range, both ends included.
struct LuckyWheelReward {
  RewardTypeEnum rewardType = RewardTypeEnum::None;
  int countReward = 0;
  int minReward = 0;
  int maxReward = 0;
  std::vector<ChangeRewardItem> itemsChange;
  std::vector<ChangeRewardBox> boxsChange;
  /// The weight of this row winning.
  float originalChance = 0;

  RECORD_FIELDS(rewardType, countReward, minReward, maxReward, itemsChange, boxsChange, originalChance)
};

/// Changes the weight of every row of that reward type.
struct ChangeChanceReward {
  RewardTypeEnum rewardType = RewardTypeEnum::None;
  verdantOrb::TypeChangeEnum TypeChange = verdantOrb::TypeChangeEnum::Add;
  float value = 0;

  RECORD_FIELDS(rewardType, TypeChange, value)
};

struct ModChangeWheel {
  std::vector<ChangeChanceReward> ChangeRewards;
};

/// Day_One ≤ LastDay ≤ Day_Two.
struct ModChangeDay : ModChangeWheel {
  int Day_One = 0;
  int Day_Two = 0;
  RECORD_FIELDS(ChangeRewards, Day_One, Day_Two)
};

/// Crystals above (isMore) or below the threshold; equal never applies.
struct ModChangeHard : ModChangeWheel {
  bool isMore = false;
  int countHardMoney = 0;
  RECORD_FIELDS(ChangeRewards, isMore, countHardMoney)
};

struct ModChangeMoney : ModChangeWheel {
  bool isMore = false;
  int64_t countMoney = 0;
  RECORD_FIELDS(ChangeRewards, isMore, countMoney)
};

/// The number of filled box slots equals `countBox`.
struct ModChangeBox : ModChangeWheel {
  int countBox = 0;
  RECORD_FIELDS(ChangeRewards, countBox)
};

/// config/wheel.json.
struct LuckyWheelConfig {
  /// Seconds after which the sector set may be rolled anew.
  int SecondToOpen = 0;
  int WHEELPARTSCOUNT = 15;
  std::vector<LuckyWheelReward> LuckyWheelRewards;
  std::vector<ModChangeDay> DaysModChange;
  std::vector<ModChangeHard> HardMoneyModChange;
  std::vector<ModChangeMoney> MoneyModChange;
  std::vector<ModChangeBox> BoxModChange;

  RECORD_FIELDS(SecondToOpen, WHEELPARTSCOUNT, LuckyWheelRewards, DaysModChange, HardMoneyModChange,
                MoneyModChange, BoxModChange)
  /// Every row makes one sector, so that the sector the wheel stops on shows the winning row.
  void Validate(const engine::ConfigRules& rules) const;
};

inline constexpr const char* kWheelConfigFile = "config/wheel.json";

}  // namespace verdantOrb
