/*
 * Runs one shop tile: Init binds it to a catalog row, ShowTexts fills in icon, title and amount,
 * and Buy carries the purchase through. ShopCatalog decides the outcome, and Buy turns the result
 * into a completion, a notice about missing currency or space, a video offer or nothing. A tile
 * can be reused: Init may bind it anew and ResetButton empties it, so the handlers look at
 * currentPurchase when they run instead of keeping a row from the binding.
 */
#include "screens/shop/ItemGlobalShop.h"

#include "core/data/DataManager.h"
#include "core/numbers/BigNumber.h"
#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessage.h"
#include "economy/boxes/BoxController.h"
#include "game/VerdantGame.h"
#include "screens/shop/ScreenInfoMode.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/SpriteImage.h"
#include "screens/storage/VideoOffer.h"
#include "screens/upgrades/Payment.h"

namespace verdantOrb {
namespace {

std::string ShortOf(int64_t value) {
  BigNumber number;
  number.SetValue(Numerics::BigInteger(value));
  return number.Short();
}

// Knows two currencies: whatever is not HardMoney counts as Money. Buy therefore sorts out
// FreeSpin before it asks.
RewardTypeEnum CurrencyOf(BuyProductType type) {
  return type == BuyProductType::HardMoney ? RewardTypeEnum::HardMoney : RewardTypeEnum::Money;
}

void ShowNoPlace() {
  ScreenMessage::ShowInfo(Localised("box_noPlace_Title"), Localised("box_noPlace_Descr"), Localised("close"));
}

}  // namespace

ItemGlobalShop::ItemGlobalShop()
    : buyButton(node.Find<Button>("buyButton")),
      infoButton(dynamic_cast<Button*>(node.TryFind("infoButton"))),
      imageItem(node.Find<Image>("imageItem")),
      titleText(node.Find<Label>("titleText")),
      decriptionHelperText(node.Find<Label>("decriptionHelperText")),
      descriptionText(node.Find<Label>("descriptionText")),
      buyText(node.Find<Label>("buyButton/buyText")),
      gameMoneyPanel(node.Find<Widget>("buyButton/gameMoneyPanel")),
      priceMoneyText(node.Find<Label>("buyButton/gameMoneyPanel/priceMoneyText")),
      gameHardMoneyPanel(node.Find<Widget>("buyButton/gameHardMoneyPanel")),
      priceHardMoneyText(node.Find<Label>("buyButton/gameHardMoneyPanel/priceHardMoneyText")),
      gameFreeSpinPanel(node.Find<Widget>("buyButton/gameFreeSpinPanel")),
      priceFreeSpinText(node.Find<Label>("buyButton/gameFreeSpinPanel/priceFreeSpinText")),
      whatchAdsPanel(node.Find<Widget>("buyButton/whatchAdsPanel")) {
  DataManager::Instance().AddLanguageListener(*this);
  // The info button is optional; a tile without it sells all the same. The popup is filled before
  // it is shown, and an unbound tile ignores the press.
  if (infoButton) {
    infoButton->onClick.DisconnectAll();
    infoButton->onClick.Connect(*this, [this] {
      if (!currentPurchase) return;
      Sounds().Play(buttonClickAudioClip);
      auto* popup = GUIController::Instance().FoundScreen<ScreenInfoMode>();
      if (!popup) return;
      popup->Init(currentPurchase->gameProduct);
      GUIController::Instance().ShowScreen(*popup, false);
    });
  }
}

bool ItemGlobalShop::Init(GameProductEnum product, std::function<void(const PurchaseInfo&)> isCompliteAction,
                          bool isSale, bool isGlobal, bool shop) {
  complitedAction = std::move(isCompliteAction);
  isShop = shop;
  buyText.SetText(Localised(keyBuy));
  const PurchaseInfo* row = ShopCatalog::Instance().Find(product);
  // False tells the caller that the catalog has no such product; the texts and the buy handler are
  // bound only for a found row.
  if (!row) return false;
  // Points into the catalog rather than holding a copy, so the row has to outlive the binding.
  currentPurchase = row;
  ShowTexts();
  (void)isSale;
  (void)isGlobal;
  // All four price panels go off first, since a reused tile may still show the one of its last
  // product; the switch then turns on the matching one.
  for (Widget* panel : {&gameMoneyPanel, &gameHardMoneyPanel, &gameFreeSpinPanel, &whatchAdsPanel})
    panel->SetActive(false);
  const std::string cost = std::to_string(row->cost);
  switch (row->typeBuyProduct) {
    case BuyProductType::Money: gameMoneyPanel.SetActive(true), priceMoneyText.SetText(cost); break;
    case BuyProductType::HardMoney:
      gameHardMoneyPanel.SetActive(true), priceHardMoneyText.SetText(cost);
      break;
    case BuyProductType::WatchAds: whatchAdsPanel.SetActive(true); break;
    case BuyProductType::FreeSpin: gameFreeSpinPanel.SetActive(true), priceFreeSpinText.SetText(cost); break;
  }
  buyButton.onClick.DisconnectAll();
  buyButton.onClick.Connect(*this, [this] { Buy(); });
  isInit = true;
  return true;
}

void ItemGlobalShop::ShowTexts() {
  const PurchaseInfo& row = *currentPurchase;
  ShowSprite(imageItem, row.productIcon);
  titleText.SetText(Localised(row.productTitle));
  decriptionHelperText.SetText(Localised(row.productDescr));
  const int64_t amount = ShopCatalog::Instance().ProductAmount(row);
  std::string description = isShortDescription ? ShortOf(amount) : CountOf(amount, keyCountValue);
  // For a box, productValue names a box type, so the title of that box replaces the amount; a type
  // without info gives an empty line.
  if (row.type == GameProductType::Box && VerdantGame::IsAwake()) {
    const BoxInfo* info =
        VerdantGame::Instance().BoxController().GetInfoBox(static_cast<TypeBoxEnum>(row.productValue));
    description = info ? Localised(info->keyTitle) : std::string();
  }
  descriptionText.SetText(description);
}

// Clears the action, the row and the handler together, so a late press or a language change finds
// no product to act on.
void ItemGlobalShop::ResetButton() {
  complitedAction = {};
  currentPurchase = nullptr;
  imageItem.SetIcon({});
  isInit = false;
  buyButton.onClick.DisconnectAll();
}

void ItemGlobalShop::Buy() {
  Sounds().Play(buttonClickAudioClip);
  if (!currentPurchase) return;
  // A copy, because the completion may reset or rebind the tile, and a video may end after
  // currentPurchase has changed.
  const PurchaseInfo row = *currentPurchase;
  int64_t deficit = 0;
  switch (ShopCatalog::Instance().Buy(row.gameProduct, &deficit, isShop)) {
    case ShopCatalog::BuyResult::Granted: return Completed(row);
    case ShopCatalog::BuyResult::NotEnough:
      // Missing spins raise no offer, as CurrencyOf would name them Money.
      if (row.typeBuyProduct != BuyProductType::FreeSpin)
        onNotEnoughMoney(deficit, CurrencyOf(row.typeBuyProduct));
      return;
    case ShopCatalog::BuyResult::NoPlace: return ShowNoPlace();
    case ShopCatalog::BuyResult::NeedVideo: {
      const GameProductEnum product = row.gameProduct;
      // Copied out of the tile, so the callback can grant without a living tile.
      const bool shop = isShop;
      // The tile may be rebuilt while the video plays: the grant happens anyway, the completion only while
      // the tile lives.
      Handle<ItemGlobalShop> tile(*this);
      OfferVideo(WatchAdsTypeEnum::BuyInApp, [tile, product, shop, row] {
        const auto result = ShopCatalog::Instance().GrantForVideo(product, shop);
        if (result == ShopCatalog::BuyResult::Granted && tile) tile->Completed(row);
      });
      return;
    }
    case ShopCatalog::BuyResult::Refused: return;
  }
}

void ItemGlobalShop::Completed(const PurchaseInfo& row) const {
  // A copy: the screen answers by rebuilding its tiles, which binds this one anew or resets it while the
  // action runs.
  if (const auto action = complitedAction) action(row);
}

void ItemGlobalShop::OnLanguageChange(TypeLanguageEnum) {
  buyText.SetText(Localised(keyBuy));
  // An unbound tile has no row to read, so just the buy text changes.
  if (isInit && currentPurchase) ShowTexts();
}

void ItemGlobalShop::OnDestroy() {
  if (DataManager::IsAwake()) DataManager::Instance().RemoveLanguageListener(*this);
}

}  // namespace verdantOrb
