// The loot-box types: opening time, icon, texts and the rewards each one rolls.
#pragma once

#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "economy/items/ItemLevels.h"
#include "engine/files/Config.h"

namespace verdantOrb {

/// One possible reward of a box type: `countReward` draws in the range, both ends included; for items the
/// range is the level offset around the current item level.
struct BoxReward {
  RewardTypeEnum rewardType = RewardTypeEnum::None;
  int countReward = 0;
  int minReward = 0;
  int maxReward = 0;
  std::string keyTitle;
  std::vector<ChangeRewardItem> itemsChange;

  RECORD_FIELDS(rewardType, countReward, minReward, maxReward, keyTitle, itemsChange)
};

struct BoxInfo {
  TypeBoxEnum type = TypeBoxEnum::None;
  std::string keyTitle;
  std::string keyDescr;
  /// Seconds from adding until it opens for free.
  int openSecond = 0;
  std::string iconSprite;
  std::vector<BoxReward> rewards;

  RECORD_FIELDS(type, keyTitle, keyDescr, openSecond, iconSprite, rewards)
};

/// A box-type weight of a wheel row.
struct ChangeRewardBox {
  TypeBoxEnum boxType = TypeBoxEnum::None;
  float originalChance = 0;
  float chanceOffset = 0;

  RECORD_FIELDS(boxType, originalChance)
};

/// config/boxes.json.
struct BoxInfoConfig {
  /// Rows of the opened-box screen: no box type may draw more rewards.
  static constexpr int kRewardRows = 8;

  std::vector<BoxInfo> BoxInfos;

  RECORD_FIELDS(BoxInfos)
  void Validate(const engine::ConfigRules& rules) const;
};

inline constexpr const char* kBoxesConfigFile = "config/boxes.json";

}  // namespace verdantOrb
