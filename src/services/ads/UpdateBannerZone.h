// The room that the banner takes at the bottom of the screen, in canvas units, for the panels to keep clear.
#pragma once

#include "core/helpers/Singleton.h"

namespace verdantOrb {

/// Lives for the whole process.
class UpdateBannerZone : public Singleton<UpdateBannerZone> {
 public:
  float AdBannerHeight() const { return mAdBannerHeight; }
  /// In pixels of the window; stored in canvas units once the scene has screens.
  void SetAdBannerHeight(float pixels);
  float SizeSafeArea() const { return sizeSafeArea; }
  /// The safe-area facility calls it whenever it applies the device's safe area.
  void AddSafeAreaZone(float size);

  Signal<float> OnSetAdBannerHeight;

 protected:
  void OnCreate() override { node.KeepAcrossScenes(); }

 private:
  float mAdBannerHeight = 0;
  float sizeSafeArea = 0;
};

}  // namespace verdantOrb
