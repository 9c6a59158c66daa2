/*
 * Builds the shop's tiles when the tab is shown, removes them when it is hidden, and runs the
 * countdown of the current sale in between. Tiles are not updated in place: a purchase, an expired
 * sale and a new showing all go through DestroyTiles and then CreateInApp. The order matters,
 * because CreateInApp only appends to the list.
 */
#include "screens/shop/ScreenShop.h"

#include "core/data/DataManager.h"
#include "core/helpers/StringParser.h"
#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessage.h"
#include "engine/ui/LayoutFile.h"
#include "screens/bars/ShownText.h"
#include "screens/shop/ItemGlobalShop.h"
#include "screens/storage/EconomyText.h"
#include "services/analytics/GameAnalytics.h"

namespace verdantOrb {

ScreenShop::ScreenShop()
    : content(Part("scroll/content")),
      mainItemGlobalShop(Part("scroll/content/sale/mainItemGlobalShop").Add<ItemGlobalShop>()),
      timerText(Part<Label>("scroll/content/sale/timerText")),
      timerSlider(Part<Slider>("scroll/content/sale/timerSlider")),
      infoButton(Part<Button>("infoButton")) {
  timerSlider.acceptsTouches = false;
  infoButton.onClick.DisconnectAll();
  infoButton.onClick.Connect(*this, [this] { ShowInfo(); });
}

void ScreenShop::ShowInfo() {
  PlayClick();
  ScreenMessage::ShowInfo(Localised(keyInfoTitle), Localised(keyInfoDescr), Localised(keyClose));
}

// The list holds plain pointers to components on the destroyed nodes, so it is cleared in the same
// step. The sale tile belongs to the screen's own layout and is only reset.
void ScreenShop::DestroyTiles() {
  for (ItemGlobalShop* tile : items) tile->node.Destroy();
  items.clear();
  mainItemGlobalShop.ResetButton();
}

void ScreenShop::CreateInApp() {
  ShopCatalog& catalog = ShopCatalog::Instance();
  lastGameProduct = catalog.CurrentSale();
  const GameProductEnum sale = catalog.CurrentSaleProduct();
  const auto update = [this](const PurchaseInfo& purchase) { UpdateItem(purchase); };
  mainItemGlobalShop.Init(sale, update, true, true, true);
  for (const PurchaseInfo& row : catalog.Config().purchases) {
    Widget& tile = LoadLayout("components/ShopTile", content);
    tile.name = NameOf(row.gameProduct);
    auto& item = tile.Add<ItemGlobalShop>();
    // A refused product leaves no empty tile behind and never enters the list.
    if (!item.Init(row.gameProduct, update, row.gameProduct == sale, false, true)) {
      tile.Destroy();
      continue;
    }
    items.push_back(&item);
  }
}

void ScreenShop::UpdateItem(const PurchaseInfo&) {
  // The catalogue has granted it and rotated a bought sale; the tiles follow.
  DestroyTiles();
  CreateInApp();
}

// Unlike a purchase, an expiry has not moved the sale on, so the catalogue rotates first; tiles
// built before that would show the old sale.
void ScreenShop::UpdateSale() {
  ShopCatalog::Instance().RotateSale();
  DestroyTiles();
  CreateInApp();
}

void ScreenShop::OnShow() {
  DestroyTiles();
  isInitTimer = true;
  CreateInApp();
  GameAnalytics::OpenShop(DataManager::Instance().LastDay());
}

void ScreenShop::OnHide() {
  DestroyTiles();
  isInitTimer = false;
}

void ScreenShop::OnUpdate() {
  if (lastGameProduct == -1 || !isInitTimer || !IsShowed()) return;
  ShopCatalog& catalog = ShopCatalog::Instance();
  const double left = catalog.SaleSecondsLeft();
  ShowText(timerText, StringParser::GetTimeString(static_cast<float>(std::max(left, 0.0))));
  const PurchaseInfo* sale = catalog.Find(catalog.CurrentSaleProduct());
  // A missing row or a duration of zero falls back to 1, which keeps the division below valid.
  const float full = sale && sale->timerSale > 0 ? sale->timerSale : 1.f;
  // The slider fills as time runs out: with 3600 seconds in full and 900 left it stands at 1 -
  // 0.25 = 0.75.
  timerSlider.SetValue(std::clamp(1.f - static_cast<float>(left) / full, 0.f, 1.f));
  // Exactly zero still waits for a later frame; only a negative rest ends the sale.
  if (left >= 0) return;
  isInitTimer = false;
  UpdateSale();
}

}  // namespace verdantOrb
