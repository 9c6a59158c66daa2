// When a closing popup of the game scene shows the rate-us prompt or an interstitial: only after the saved
// ad timer, the prompt first once the planet is large enough.
#pragma once

#include <cstdint>

#include "core/Common.h"

namespace verdantOrb {

/// Held by the game scene's root, and started with it.
class AdsPacing {
 public:
  /// Follows the saved ad timer from now on, keeps interstitials away for their interval, and the prompt
  /// for three minutes.
  void Start(const Tracked& owner);
  /// Leaves the store's timer listeners.
  void Stop(const Tracked& owner);
  void UpdateCountAds();
  /// `mayShowInterstitial`: the run's mode allows them.
  void Ads(bool mayShowInterstitial);

  /// Ten times the people a run starts with: a keen player passes it after about 24 minutes and a casual one
  /// after about 49, well before the win at 80 million, while a planet left alone never gets there
  /// (docs/balance.md).
  int64_t displayRateUs = 20'000'000;
  DateTime needDateTime;
  DateTime needTimePopup;
};

}  // namespace verdantOrb
