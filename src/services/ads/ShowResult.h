// How a rewarded video ended, and why it was watched.
#pragma once

#include "core/Common.h"

namespace verdantOrb {

NAMED_ENUM(ShowResult, Failed = 0, Skipped = 1, Finished = 2);

/// Sent as "TYPE" with "START_WATCH_ADS_REWARD".
NAMED_ENUM(WatchAdsTypeEnum, SpeedingUpgradeMod = 0, SpeedingUpgradeEvent = 1, RewardNewsPanelMoney = 2,
           RewardNewsPanelHardMoney = 3, DamageRocketUnlockEvents = 4, UpdateRewardFortuneWheel = 5,
           StartSpin = 6, SpeedingOpenBox = 7, BuyInApp = 8, CreateItem = 9);

}  // namespace verdantOrb
