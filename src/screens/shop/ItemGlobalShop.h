// One product tile of the shop, of the not-enough popup and of the product popup: its icon, title, amount
// and price, and the button that buys it once.
#pragma once

#include "core/localization/ILanguageListener.h"
#include "economy/shop/ShopCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// Sits on the tile's root, made from "components/ShopTile".
class ItemGlobalShop : public Component, public ILanguageListener {
 public:
  ItemGlobalShop();

  /// `isShop`: bought on the shop screen, where the sale product rotates the sale. False for a product
  /// the catalogue lacks.
  bool Init(GameProductEnum product, std::function<void(const PurchaseInfo&)> isCompliteAction, bool isSale,
            bool isGlobal, bool isShop = false);
  void ResetButton();
  void Buy();
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;

  bool IsInit() const { return isInit; }
  const PurchaseInfo* CurrentPurchase() const { return currentPurchase; }

  bool isShortDescription = false;
  std::string buttonClickAudioClip = "click";
  std::string keyBuy = "Buy";
  /// The amount of a currency or of spins: every product but a box.
  std::string keyCountValue = "amount";

 protected:
  void OnDestroy() override;

 private:
  void ShowTexts();
  /// Tells the screen that the product was granted.
  void Completed(const PurchaseInfo& row) const;

  Button& buyButton;
  Button* infoButton;
  Image& imageItem;
  Label& titleText;
  Label& decriptionHelperText;
  Label& descriptionText;
  Label& buyText;
  Widget& gameMoneyPanel;
  Label& priceMoneyText;
  Widget& gameHardMoneyPanel;
  Label& priceHardMoneyText;
  Widget& gameFreeSpinPanel;
  Label& priceFreeSpinText;
  Widget& whatchAdsPanel;
  std::function<void(const PurchaseInfo&)> complitedAction;
  const PurchaseInfo* currentPurchase = nullptr;
  bool isInit = false;
  bool isShop = false;
};

}  // namespace verdantOrb
