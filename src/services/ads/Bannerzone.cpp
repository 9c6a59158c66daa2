/*
 * Takes the banner height from two sides: the signal brings later changes, and OnEnable reads the
 * current value, which covers changes made before the connection.
 */
#include "services/ads/Bannerzone.h"

#include "services/ads/UpdateBannerZone.h"

namespace verdantOrb {

// The node must be a Widget, since the cast to a reference throws otherwise.
Bannerzone::Bannerzone(Widget* bannerContainer)
    : bannerContainer(bannerContainer), own(dynamic_cast<Widget&>(node)) {}

void Bannerzone::OnStart() {
  UpdateBannerZone::Instance().OnSetAdBannerHeight.Connect(*this,
                                                           [this](float size) { SetBannerContainer(size); });
}

void Bannerzone::OnEnable() { SetBannerContainer(UpdateBannerZone::Instance().AdBannerHeight()); }

void Bannerzone::OnDestroy() {
  if (UpdateBannerZone::IsAwake()) UpdateBannerZone::Instance().OnSetAdBannerHeight.Disconnect(*this);
}

void Bannerzone::SetBannerContainer(float size) {
  PercentSize = 15;
  // A banner of 100 gets 100 * 1.15 = 115; no banner leaves no gap.
  const float room = size > 0 ? size * (1 + PercentSize / 100) : 0;
  if (bannerContainer) {
    bannerContainer->size.y = room;
  } else {
    own.margin.w = room;
  }
}

}  // namespace verdantOrb
