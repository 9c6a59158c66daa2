// The achievements, in display order: the statistic each watches, the value that earns it, its reward and
// its texts. Read from "config/achievements.json".
#pragma once

#include <string>
#include <vector>

#include "core/Common.h"
#include "core/data/GameEnums.h"
#include "engine/files/Config.h"
#include "services/gameservice/GameServiceInterfaces.h"

namespace verdantOrb {

class AchievementInfo : public GameServices::IAchievement {
 public:
  AchievementNames Id = AchievementNames::GrowthEcology1000ToDay10;
  StatisticValues StatValue = StatisticValues::GrowthEcology1000ToDay10;
  int Limit = 1;
  /// The threshold of the ten-day and win-by-day statistics, read from the first achievement of each.
  int HelperValue = 0;
  std::string TitleKey;
  std::string DescriptionKey;
  std::string GooglePlayServiceId;
  std::string GameCenterServiceId;
  /// Crystals.
  int Reward = 0;
  /// A character of the colour icon font.
  std::string iconSprite;
  /// Switched off: never listed, counted or earned.
  bool isBlock = false;

  const std::string& GooglePlayId() const override { return GooglePlayServiceId; }
  const std::string& GameCenterId() const override { return GameCenterServiceId; }

  RECORD_FIELDS(Id, StatValue, Limit, HelperValue, TitleKey, DescriptionKey, GooglePlayServiceId,
                GameCenterServiceId, Reward, iconSprite, isBlock)
};

/// The achievement's description in the current language, with "{0}" its limit and "{1}" its threshold
/// (`HelperValue`) in groups of three digits, so that the text follows the configuration.
std::string DescriptionOf(const AchievementInfo& info);

struct AchievementConfig {
  std::vector<AchievementInfo> Achievements;

  /// The first entry of that member name, or none for a name that is no member or has no entry.
  const AchievementInfo* TryGetValue(const std::string& id) const;
  void Validate(const engine::ConfigRules& rules) const;

  RECORD_FIELDS(Achievements)
};

}  // namespace verdantOrb
