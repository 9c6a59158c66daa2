/*
 * Opens whenever onNotEnoughMoney is raised and shows the missing amount with up to two products
 * that would cover it. The signal leads to Init, which asks the catalogue for offers and passes
 * each to Offer; a granted purchase comes back through UpdateItem and hides the popup. The
 * connection is made in the constructor, so the screen must exist before a payment can open it.
 */
#include "screens/shop/ScreenNotEnoughMoney.h"

#include "core/numbers/BigNumber.h"
#include "core/screens/GUIController.h"
#include "core/screens/PopupPacing.h"
#include "screens/shop/ItemGlobalShop.h"
#include "screens/upgrades/Payment.h"

namespace verdantOrb {

ScreenNotEnoughMoney::ScreenNotEnoughMoney()
    : closeButton(Part<Button>("closeButton")),
      closeSecondButton(Part<Button>("closeSecondButton")),
      itemGlobalShopOne(Part("offers/itemGlobalShopOne").Add<ItemGlobalShop>()),
      itemGlobalShopTwo(Part("offers/itemGlobalShopTwo").Add<ItemGlobalShop>()),
      moneyIcon(Part("missing/moneyIcon")),
      hardMoneyIcon(Part("missing/hardMoneyIcon")),
      freeSpinIcon(Part("missing/freeSpinIcon")),
      countText(Part<Label>("missing/countText")) {
  for (Button* button : {&closeButton, &closeSecondButton}) {
    button->onClick.DisconnectAll();
    button->onClick.Connect(*this, [this] { ClosePopup(); });
  }
  onNotEnoughMoney.Connect(*this, [this](int64_t deficit, RewardTypeEnum currency) {
    // The deficit may arrive with either sign: -250 and 250 both reach Init as 250, and Init
    // writes the minus in front of the text itself.
    Init(deficit < 0 ? -deficit : deficit, currency);
    GUIController::Instance().ShowScreen(*this, false);
  });
}

void ScreenNotEnoughMoney::Init(int64_t countMoney, RewardTypeEnum rewardType) {
  BigNumber number;
  number.SetValue(Numerics::BigInteger(countMoney));
  countText.SetText(fmt::format("- {}", number.Short()));
  moneyIcon.SetActive(false);
  hardMoneyIcon.SetActive(false);
  freeSpinIcon.SetActive(false);
  // Any currency other than hard money and free spins falls back to the money icon.
  Widget& icon = rewardType == RewardTypeEnum::HardMoney   ? hardMoneyIcon
                 : rewardType == RewardTypeEnum::FreeSpins ? freeSpinIcon
                                                           : moneyIcon;
  icon.SetActive(true);
  const auto [video, other] = ShopCatalog::Instance().Offers(countMoney, rewardType);
  Offer(itemGlobalShopOne, video);
  Offer(itemGlobalShopTwo, other);
}

// The test of the optional comes before Init, so an empty offer is never dereferenced. A tile is
// hidden both when there is no offer and when Init refuses the product.
void ScreenNotEnoughMoney::Offer(ItemGlobalShop& tile, const std::optional<GameProductEnum>& product) {
  tile.ResetButton();
  const bool isShown =
      product && tile.Init(
                     *product, [this](const PurchaseInfo& purchase) { UpdateItem(purchase); }, false, false);
  tile.node.SetActive(isShown);
}

void ScreenNotEnoughMoney::UpdateItem(const PurchaseInfo&) {
  // A second press on an offer while the popup fades out buys nothing.
  itemGlobalShopOne.ResetButton();
  itemGlobalShopTwo.ResetButton();
  GUIController::Instance().HideScreen(*this);
}

// Raises onPopupClosed, which UpdateItem does not do after a purchase.
void ScreenNotEnoughMoney::ClosePopup() {
  onPopupClosed();
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

}  // namespace verdantOrb
