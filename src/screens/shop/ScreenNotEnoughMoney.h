// What every failed payment opens: the missing amount in its currency, and the two offers that fit it best.
#pragma once

#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "economy/shop/ShopCatalog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

class ItemGlobalShop;

class ScreenNotEnoughMoney : public GUIScreen {
 public:
  ScreenNotEnoughMoney();

  void Init(int64_t countMoney, RewardTypeEnum rewardType);
  /// The completion of both offers: granted, so the popup goes.
  void UpdateItem(const PurchaseInfo& purchase);
  void ClosePopup();

  void OnShow() override { pause.Hold(); }
  void OnHide() override { pause.Release(); }
  void EndEffect() override { Sounds().Play(openScreenAudioClip); }
  void BackButton() override { ClosePopup(); }

  PopupPause pause;

 private:
  void Offer(ItemGlobalShop& tile, const std::optional<GameProductEnum>& product);

  Button& closeButton;
  Button& closeSecondButton;
  ItemGlobalShop& itemGlobalShopOne;
  ItemGlobalShop& itemGlobalShopTwo;
  Widget& moneyIcon;
  Widget& hardMoneyIcon;
  Widget& freeSpinIcon;
  Label& countText;
};

}  // namespace verdantOrb
