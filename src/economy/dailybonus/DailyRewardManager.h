// The daily bonus: a seven-day cycle whose next reward falls due a day after each claim; coming back a
// whole day after it fell due restarts the cycle. A bonus stays due, also across restarts, until claimed.
#pragma once

#include "core/Common.h"
#include "economy/dailybonus/DailyBonusConfig.h"

namespace verdantOrb {

class RewardController;

/// How the popup shows the tile of one cycle day.
struct DailyTileState {
  bool isOpen = false;
  bool isGet = false;
  bool isCurrentDay = false;
};

class DailyRewardManager : public Component {
 public:
  void Init(DailyBonusConfig config);
  void SetRewards(RewardController& rewardController) { rewards = &rewardController; }

  bool NeedDailyReward() const { return needDailyReward; }
  const DailyBonusConfig& DailyConfig() const { return dailyConfig; }
  /// Restarts the cycle at day 0 with a bonus due now.
  void ResetDailyReward();
  /// Grants the due reward once and makes the next one due in 24 hours. False when none is due.
  bool GetDailyReward();
  /// The cycle day whose reward the next claim grants.
  int CurrentIndex() const;
  DailyTileState TileState(int day) const;

 protected:
  void OnUpdate() override;

 private:
  /// Reads the saved next claim time; a missing or malformed one counts as unset.
  void ReadNextClaim();

  DailyBonusConfig dailyConfig;
  RewardController* rewards = nullptr;
  bool needDailyReward = false;
  DateTime needDateTime;
  bool isInit = false;
};

}  // namespace verdantOrb
