// The product popup of the shop: a product's picture, title, amount and longer help text, with its buy tile.
#pragma once

#include "core/game/GameState.h"
#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "economy/shop/ShopCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

class ItemGlobalShop;

class ScreenInfoMode : public GUIScreen {
 public:
  ScreenInfoMode();

  /// Fills the popup for one product; a product the catalogue lacks closes it.
  void Init(GameProductEnum gameProduct);
  /// The buy tile's completion: the catalogue has granted the product.
  void UpdateItem(const PurchaseInfo& purchase);
  void ClosePopup();

  void OnShow() override;
  void OnHide() override;
  void EndEffect() override { Sounds().Play(openScreenAudioClip); }
  void BackButton() override { ClosePopup(); }

  /// The amount of a currency or of spins: every product but a box.
  std::string keyCountValue = "amount";

 private:
  Image& imageItem;
  Label& titleText;
  Label& descriptionText;
  Label& decriptionHelperText;
  Label& counterHelperText;
  Widget& counterPanel;
  Button& closeButton;
  ItemGlobalShop& otherInApp;
  Widget& itemBuyOne;
  Widget& itemBuyInfinity;
  Widget& infinityModeTransform;
  Widget& countModeTransform;
  PopupPause pause;
};

}  // namespace verdantOrb
