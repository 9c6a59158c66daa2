// The one description of a reward that boxes, the wheel, the daily bonus, news and the money item grant.
#pragma once

#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "engine/base/Reflection.h"

namespace verdantOrb {

struct RewardInfo {
  RewardInfo() = default;
  RewardInfo(RewardTypeEnum rewardType, int countReward, ItemsTypeEnum typeItem = ItemsTypeEnum::None,
             EventPlayerType typeEvent = EventPlayerType::None, int lvl = 0)
      : rewardType(rewardType),
        TypeItem(typeItem),
        TypeEvent(typeEvent),
        Lvl(lvl),
        countReward(countReward) {}

  RewardTypeEnum rewardType = RewardTypeEnum::None;
  ItemsTypeEnum TypeItem = ItemsTypeEnum::None;
  EventPlayerType TypeEvent = EventPlayerType::None;
  /// 1 to 10 for items.
  int Lvl = 0;
  /// The amount; for a loot box its type.
  int countReward = 0;
};

/// Icon, flight and texts of one reward type.
struct RewardDisplayInfo {
  RewardTypeEnum rewardType = RewardTypeEnum::None;
  /// The flight's template.
  std::string rewardAnimation;
  std::string icon;
  std::string keyTitle;
  std::string keyDescription;

  RECORD_FIELDS(rewardType, rewardAnimation, icon, keyTitle, keyDescription)
};

/// config/rewards.json.
struct RewardConfig {
  std::vector<RewardDisplayInfo> RewardDisplayInfos;

  RECORD_FIELDS(RewardDisplayInfos)
};

/// One entry of a weighted pick; `id` is the row's index in the source.
struct RandomInfo {
  RandomInfo(int id, float originalChance, float chanceOffset)
      : id(id), originalChance(originalChance), chanceOffset(chanceOffset) {}
  RandomInfo(int id, RewardTypeEnum rewardType, float originalChance, float chanceOffset)
      : id(id), RewardType(rewardType), originalChance(originalChance), chanceOffset(chanceOffset) {}

  int id = 0;
  RewardTypeEnum RewardType = RewardTypeEnum::None;
  float originalChance = 0;
  float chanceOffset = 0;
};

/// The winner among `entries` (normalised in place) for the fraction `r`; the entries must not be empty.
const RandomInfo& PickRandomInfo(std::vector<RandomInfo>& entries, float r);
/// One entry per weight, in order, then the pick with the engine's random fraction; returns the index.
int PickWeightedIndex(const std::vector<float>& weights);

}  // namespace verdantOrb
