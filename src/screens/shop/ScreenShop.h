// The shop tab: the current sale on a large tile with its countdown, and every product of the catalogue.
#pragma once

#include <vector>

#include "core/screens/GUIScreen.h"
#include "economy/shop/ShopCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace verdantOrb {

class ItemGlobalShop;

class ScreenShop : public GUIScreen {
 public:
  ScreenShop();

  /// The completion of every tile: the catalogue has granted it, and the tiles show the sale it left.
  void UpdateItem(const PurchaseInfo& purchase);
  void UpdateSale();
  void ShowInfo();

  void OnShow() override;
  void OnHide() override;
  void EndEffect() override { Sounds().Play(openScreenAudioClip); }

  std::string keyInfoTitle = "shop_info_title";
  std::string keyInfoDescr = "shop_info_text";
  std::string keyClose = "close";

 protected:
  void OnUpdate() override;

 private:
  void CreateInApp();
  void DestroyTiles();

  Widget& content;
  ItemGlobalShop& mainItemGlobalShop;
  Label& timerText;
  Slider& timerSlider;
  Button& infoButton;
  std::vector<ItemGlobalShop*> items;
  int lastGameProduct = -1;
  bool isInitTimer = false;
};

}  // namespace verdantOrb
