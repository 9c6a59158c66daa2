// Keeps a panel clear of the banner: a little more than the banner's height at its bottom.
#pragma once

#include "core/Common.h"
#include "engine/ui/Widget.h"

namespace verdantOrb {

/// On the widget to keep clear. With `bannerContainer`, that widget takes the height instead.
class Bannerzone : public Component {
 public:
  explicit Bannerzone(Widget* bannerContainer = nullptr);

  void SetBannerContainer(float size);

  Widget* bannerContainer;
  float PercentSize = 15;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Widget& own;
};

}  // namespace verdantOrb
