// Why a rewarded video is watched, as analytics reports it.
#pragma once

#include "engine/base/Reflection.h"

namespace verdantOrb {

/// The two speed-ups are paid with crystals and never start a video; their members are kept for the numbers.
NAMED_ENUM(WatchAdsTypeEnum, SpeedingUpgradeMod = 0, SpeedingUpgradeEvent = 1, RewardNewsPanelMoney = 2,
           RewardNewsPanelHardMoney = 3, DamageRocketUnlockEvents = 4, UpdateRewardFortuneWheel = 5,
           StartSpin = 6, SpeedingOpenBox = 7, BuyInApp = 8, CreateItem = 9);

}  // namespace verdantOrb
