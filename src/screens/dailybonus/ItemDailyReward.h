// One day tile of the daily-bonus popup: the reward's icon and amount, its day, and whether it is claimed or
// the one to claim today.
#pragma once

#include <string>

#include "core/Common.h"
#include "core/data/GameEnums.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace verdantOrb {

/// Sits on the tile's root, made from "components/DailyRewardTile". The marks and outlines may be absent.
class ItemDailyReward : public Component {
 public:
  ItemDailyReward();

  void Init(RewardTypeEnum rewardType, const std::string& icon, const std::string& description, int day,
            bool isOpen, bool isGet, bool isCurrentDay);

  bool IsCurrent() const { return isCurrent; }

  std::string keyDay = "day";
  /// Panel styles of the theme: the tile and its icon back, plain and on the current day.
  std::string mainDefaultSprite = "dailyTile";
  std::string mainCurrentSprite = "dailyTileCurrent";
  std::string mainTopDefaultSprite = "iconTile";
  std::string mainTopCurrentSprite = "dailyIconCurrent";

 private:
  Widget* getTransform;
  Widget* currentDayTransform;
  Image& defaultImage;
  Label& descriptionText;
  Label& dayTitleText;
  Widget* mainOutline;
  Widget* iconOutline;
  Panel& mainBackImage;
  Panel& mainIconBackImage;
  bool isCurrent = false;
};

}  // namespace verdantOrb
