// What every "watch a video for it" button does: a toast when no video is ready, else the analytics event and
// the video, whose success alone runs the reward.
#pragma once

#include "core/Common.h"
#include "services/ads/ShowResult.h"

namespace verdantOrb {

/// False, after the toast, when no rewarded video is available.
bool OfferVideo(WatchAdsTypeEnum why, Action onSuccess);

}  // namespace verdantOrb
