/*
 * Casts a plain int back to the analytics enumeration and reports it.
 */
#include "services/analytics/GameAnalytics.h"

namespace verdantOrb {

void SendStartWatchAds(int why, int day) {
  GameAnalytics::StartWatchAdsReward(static_cast<WatchAdsTypeEnum>(why), day);
}

}  // namespace verdantOrb
