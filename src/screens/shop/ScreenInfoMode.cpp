/*
 * Fills the product popup from one catalogue row and takes it down again after a purchase or a
 * dismissal. Init looks the row up, hands the same product to the embedded buy tile with
 * UpdateItem as its completion, then sets the picture, texts and amount. Both ways out end in
 * HideScreen, but only ClosePopup raises onPopupClosed. The pause is held from OnShow to OnHide.
 */
#include "screens/shop/ScreenInfoMode.h"

#include "core/game/GameManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/PopupPacing.h"
#include "screens/shop/ItemGlobalShop.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/SpriteImage.h"

namespace verdantOrb {
namespace {

/// A help text is shown only when its key says something.
constexpr std::size_t kLeastKeyLength = 2;

}  // namespace

ScreenInfoMode::ScreenInfoMode()
    : imageItem(Part<Image>("imageItem")),
      titleText(Part<Label>("titleText")),
      descriptionText(Part<Label>("descriptionText")),
      decriptionHelperText(Part<Label>("decriptionHelperText")),
      counterHelperText(Part<Label>("counterPanel/counterHelperText")),
      counterPanel(Part("counterPanel")),
      closeButton(Part<Button>("closeButton")),
      otherInApp(Part("otherInApp").Add<ItemGlobalShop>()),
      itemBuyOne(Part("itemBuyOne")),
      itemBuyInfinity(Part("itemBuyInfinity")),
      infinityModeTransform(Part("infinityModeTransform")),
      countModeTransform(Part("countModeTransform")) {
  closeButton.onClick.DisconnectAll();
  closeButton.onClick.Connect(*this, [this] { ClosePopup(); });
  // The popup's own tile buys; it does not open the popup again.
  if (Node* info = otherInApp.node.TryFind("infoButton")) info->SetActive(false);
}

void ScreenInfoMode::Init(GameProductEnum gameProduct) {
  for (Widget* hidden : {&itemBuyOne, &itemBuyInfinity, &infinityModeTransform, &countModeTransform})
    hidden->SetActive(false);
  // An earlier call with an unknown product leaves the tile hidden, so it is switched on again
  // before each fill.
  otherInApp.node.SetActive(true);
  counterHelperText.SetActive(true);
  const PurchaseInfo* row = ShopCatalog::Instance().Find(gameProduct);
  if (!row) {
    otherInApp.node.SetActive(false);
    ClosePopup();
    return;
  }
  // isShop keeps its default of false, so a sale product bought here does not rotate the sale.
  otherInApp.Init(
      gameProduct, [this](const PurchaseInfo& purchase) { UpdateItem(purchase); }, false, false);
  const bool isBox = row->type == GameProductType::Box;
  const int64_t amount = ShopCatalog::Instance().ProductAmount(*row);
  ShowSprite(imageItem, row->productIcon);
  // A box has no amount to count, so it shows its bare title; any other product gets the amount in
  // front, with the word in the form that amount needs.
  titleText.SetText(isBox ? Localised(row->productTitle) : CountOf(amount, row->productTitle));
  descriptionText.SetText(Localised(row->productDescr));
  decriptionHelperText.SetText(Localised(row->productHelperDescr));
  // A key of one character counts as no text: "-" hides the label just as an empty key does.
  decriptionHelperText.SetActive(row->productHelperDescr.size() >= kLeastKeyLength);
  counterPanel.SetActive(!isBox);
  counterHelperText.SetActive(!isBox);
  if (!isBox) counterHelperText.SetText(CountOf(amount, keyCountValue));
}

void ScreenInfoMode::UpdateItem(const PurchaseInfo&) {
  // A second press while the popup fades out buys nothing.
  otherInApp.ResetButton();
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

void ScreenInfoMode::ClosePopup() {
  onPopupClosed();
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

void ScreenInfoMode::OnShow() { pause.Hold(); }

void ScreenInfoMode::OnHide() { pause.Release(); }

}  // namespace verdantOrb
