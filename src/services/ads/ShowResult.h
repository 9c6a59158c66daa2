// How a rewarded video ended, and why it was watched.
#pragma once

#include "core/Common.h"
#include "services/analytics/WatchAdsType.h"

namespace verdantOrb {

NAMED_ENUM(ShowResult, Failed = 0, Skipped = 1, Finished = 2);

}  // namespace verdantOrb
