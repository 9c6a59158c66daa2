/*
 * Turns window pixels into canvas units, keeps the result and signals it to the listeners.
 */
#include "services/ads/UpdateBannerZone.h"

#include "core/screens/GUIController.h"
#include "engine/host/Host.h"

namespace verdantOrb {

void UpdateBannerZone::SetAdBannerHeight(float pixels) {
  float value = pixels;
  if (GUIController::IsAwake()) {
    const Viewport& viewport = Device().viewport;
    // 100 pixels of a window 2000 high, on a canvas 1000 high, become 50.
    value = pixels / viewport.pixels.y * viewport.Canvas().Size().y;
  }
  mAdBannerHeight = value;
  OnSetAdBannerHeight(value);
}

void UpdateBannerZone::AddSafeAreaZone(float size) {
  sizeSafeArea = size;
  // The banner height is unchanged; the signal makes the listeners apply it again.
  OnSetAdBannerHeight(mAdBannerHeight);
}

}  // namespace verdantOrb
