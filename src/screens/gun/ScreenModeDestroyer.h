// The shooter tab: the bullet panel, the bullet icon that turns to the unlimited-shooting icon while an item
// grants it, and the information message.
#pragma once

#include <memory>

#include "core/screens/GUIScreen.h"
#include "screens/gun/BulletViewer.h"

namespace verdantOrb {

class ScreenModeDestroyer : public GUIScreen {
 public:
  ScreenModeDestroyer();

  void SetIconUnlimitedShoot(bool isUnlimited);
  void ShowInfo();
  void OnShow() override;

  BulletViewer& Bullets() { return *bulletViewer; }

  std::string keyInfoTitle = "gun_info_title";
  std::string keyInfoDescr = "gun_info_text";
  std::string keyClose = "close";
  std::string bulletColor = "fire";
  std::string unlimitedColor = "crystal";

 protected:
  void OnUpdate() override { bulletViewer->UpdateBullet(); }
  void OnDestroy() override { bulletViewer->Release(); }

 private:
  std::unique_ptr<BulletViewer> bulletViewer;
  Widget& bulletTransform;
  Widget& unlimitedTransform;
  Slider& sliderImage;
  Button& infoButton;
};

}  // namespace verdantOrb
