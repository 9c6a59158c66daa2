/*
 * Sells the catalogue's products and keeps the sale rotation moving. Buy finds the row, checks
 * that the product can be received, takes the payment and ends in Complete; a video product stops
 * at NeedVideo and is finished through GrantForVideo. Complete grants the product, signals it and
 * moves the rotation on when the shop sold the current sale. The sale's index and end time live in
 * the player's saved data, so the sale methods read and write them there.
 */
#include "economy/shop/ShopCatalog.h"

#include <cmath>
#include <set>

#include "core/data/DataManager.h"
#include "economy/boxes/BoxController.h"
#include "economy/wheel/FortuneWheelController.h"

namespace verdantOrb {
namespace {

constexpr int kDaysPerMoneyStep = 500;
constexpr int64_t kMoneyStep = 30000;

GameProductType ProductTypeOf(RewardTypeEnum currency) {
  switch (currency) {
    case RewardTypeEnum::HardMoney: return GameProductType::HardMoney;
    case RewardTypeEnum::FreeSpins: return GameProductType::FreeSpin;
    default: return GameProductType::Money;
  }
}

}  // namespace

void PurchaseConfig::Validate(const engine::ConfigRules& rules) const {
  rules.Require(!saleProduct.empty(), "the sale rotation must not be empty");
  std::set<GameProductEnum> ids;
  for (const auto& row : purchases) {
    rules.Require(row.type != GameProductType::None && row.gameProduct != GameProductEnum::None,
                  "every product names what it gives and its id");
    // insert reports false for an id already present, which reveals the duplicate. The filled set
    // then serves the rotation check below, so that check must follow this loop.
    rules.Require(ids.insert(row.gameProduct).second,
                  "two products share the id " + engine::NameOf(row.gameProduct));
    rules.Require(row.cost >= 0 && row.productValue > 0,
                  "prices must not be negative and products give something");
    rules.Require(row.timerSale > 0, "a sale lasts a positive time");
    // Other methods cast productValue to TypeBoxEnum without a range check and rely on this rule.
    rules.Require(
        row.type != GameProductType::Box || (row.productValue >= static_cast<int>(TypeBoxEnum::Default) &&
                                             row.productValue <= static_cast<int>(TypeBoxEnum::Platinum)),
        "a box product names a box type in productValue");
  }
  for (const auto product : saleProduct)
    rules.Require(ids.contains(product),
                  "the sale product " + engine::NameOf(product) + " is not in the catalogue");
}

ShopCatalog::ShopCatalog() : ShopCatalog(engine::LoadConfig<PurchaseConfig>(kShopConfigFile)) {}

ShopCatalog::ShopCatalog(PurchaseConfig config) : purchaseConfig(std::move(config)) { BecomeInstance(); }

// Either pointer may be null: boxes then cannot be received, and free spins go straight to the
// store.
void ShopCatalog::SetTargets(BoxController* boxes, FortuneWheelController* wheel) {
  boxController = boxes;
  wheelController = wheel;
}

const PurchaseInfo* ShopCatalog::Find(GameProductEnum product) const {
  const auto& rows = purchaseConfig.purchases;
  const auto found = std::ranges::find(rows, product, &PurchaseInfo::gameProduct);
  return found == rows.end() ? nullptr : &*found;
}

// Money grows by one step for each full 500 days: a value of 10000 on day 1200 gives 10000 + 2 ×
// 30000 = 70000, and on day 499 it stays 10000. A negative day counts as 0, and other products
// keep their plain value.
int64_t ShopCatalog::ProductAmount(const PurchaseInfo& row, int day) {
  if (row.type != GameProductType::Money) return row.productValue;
  return static_cast<int64_t>(row.productValue) +
         static_cast<int64_t>(std::max(day, 0) / kDaysPerMoneyStep) * kMoneyStep;
}

int64_t ShopCatalog::ProductAmount(const PurchaseInfo& row) const {
  return ProductAmount(row, DataManager::Instance().LastDay());
}

// A box needs a connected controller, a known box type and a free slot; everything else can always
// be received.
bool ShopCatalog::CanReceive(const PurchaseInfo& row) const {
  if (row.type != GameProductType::Box) return true;
  return boxController && boxController->GetInfoBox(static_cast<TypeBoxEnum>(row.productValue)) &&
         BoxController::HasFreeSlot();
}

bool ShopCatalog::Grant(const PurchaseInfo& row) {
  auto& store = DataManager::Instance();
  switch (row.type) {
    case GameProductType::HardMoney: store.AddHardMoney(row.productValue); break;
    case GameProductType::Money: store.AddMoney(ProductAmount(row)); break;
    case GameProductType::FreeSpin:
      if (wheelController) {
        wheelController->AddLuckySpin(row.productValue);
      } else {
        store.AddLuckySpin(row.productValue);
      }
      break;
    case GameProductType::Box:
      if (!boxController || !boxController->AddNewBox(static_cast<TypeBoxEnum>(row.productValue)))
        return false;
      break;
    case GameProductType::None: return false;
  }
  return true;
}

ShopCatalog::BuyResult ShopCatalog::Complete(const PurchaseInfo& row, bool isShop) {
  // Only a purchase made in the shop uses up the sale; the same product bought elsewhere leaves
  // the rotation where it is.
  const bool isSale = isShop && CurrentSaleProduct() == row.gameProduct;
  if (isSale) RotateSale();
  Grant(row);
  onGranted(row);
  return BuyResult::Granted;
}

// Nothing is spent before the product is found and has room. The deficit is written only with
// NotEnough: a cost of 500 against a balance of 320 gives 180. Missing free spins return Refused
// and leave it untouched.
ShopCatalog::BuyResult ShopCatalog::Buy(GameProductEnum product, int64_t* deficit, bool isShop) {
  const PurchaseInfo* row = Find(product);
  if (!row) return BuyResult::Refused;
  // A box is never paid for while it would find no slot.
  if (!CanReceive(*row)) return BuyResult::NoPlace;
  auto& store = DataManager::Instance();
  switch (row->typeBuyProduct) {
    case BuyProductType::Money:
      if (!store.SpendMoney(row->cost)) {
        if (deficit) *deficit = std::abs(store.Money() - row->cost);
        return BuyResult::NotEnough;
      }
      break;
    case BuyProductType::HardMoney:
      if (!store.SpendHardMoney(row->cost)) {
        if (deficit) *deficit = std::abs(store.HardMoney() - row->cost);
        return BuyResult::NotEnough;
      }
      break;
    case BuyProductType::FreeSpin:
      if (!store.SpendLuckySpin(row->cost)) return BuyResult::Refused;
      break;
    // Nothing is granted yet; the caller shows the video and then calls GrantForVideo.
    case BuyProductType::WatchAds: return BuyResult::NeedVideo;
  }
  return Complete(*row, isShop);
}

ShopCatalog::BuyResult ShopCatalog::GrantForVideo(GameProductEnum product, bool isShop) {
  const PurchaseInfo* row = Find(product);
  // Products with a price are refused, so this path cannot hand them out without payment.
  if (!row || row->typeBuyProduct != BuyProductType::WatchAds) return BuyResult::Refused;
  // Checked again because the slots may have filled since Buy answered NeedVideo.
  if (!CanReceive(*row)) return BuyResult::NoPlace;
  return Complete(*row, isShop);
}

float ShopCatalog::SaleSeconds(int sale) const {
  const auto& rotation = purchaseConfig.saleProduct;
  if (sale < 0 || sale >= static_cast<int>(rotation.size())) return 0;
  const PurchaseInfo* row = Find(rotation[static_cast<std::size_t>(sale)]);
  return row ? row->timerSale : 0;
}

// A saved index outside the rotation, for example after the config got shorter, restarts at the
// first sale with a full timer. This is why a getter can write to the store.
int ShopCatalog::CurrentSale() {
  auto& store = DataManager::Instance();
  const int saved = store.PlayerData()->IdSale;
  if (saved >= 0 && saved < static_cast<int>(purchaseConfig.saleProduct.size())) return saved;
  store.SetNewTimerSale(0, SaleSeconds(0));
  return 0;
}

GameProductEnum ShopCatalog::CurrentSaleProduct() {
  // Must come before CurrentSale, which returns 0 even for an empty rotation.
  if (purchaseConfig.saleProduct.empty()) return GameProductEnum::None;
  return purchaseConfig.saleProduct[static_cast<std::size_t>(CurrentSale())];
}

void ShopCatalog::RotateSale() {
  const int count = static_cast<int>(purchaseConfig.saleProduct.size());
  if (count == 0) return;
  int next = DataManager::Instance().PlayerData()->IdSale + 1;
  // Wraps to the start: with three sales, index 2 is followed by 0.
  if (next < 0 || next >= count) next = 0;
  DataManager::Instance().SetNewTimerSale(next, SaleSeconds(next));
}

double ShopCatalog::SaleSecondsLeft() {
  // Read first, because it may replace the saved timer that is used below.
  const int sale = CurrentSale();
  auto& store = DataManager::Instance();
  const double left = FromSavedDate(store.PlayerData()->TimerSale) - ProfileNow();
  // More time left than the sale lasts, as after the clock was set back, is cut to the full
  // length: 5000 seconds left on a 3600-second sale become 3600 and are saved.
  if (left > SaleSeconds(sale)) {
    store.SetNewTimerSale(sale, SaleSeconds(sale));
    return SaleSeconds(sale);
  }
  return left;
}

bool ShopCatalog::UpdateSale() {
  // A negative remainder means that the sale has run out; exactly zero still counts as running.
  if (SaleSecondsLeft() >= 0) return false;
  RotateSale();
  return true;
}

// Returns the first video product of the wanted type and one paid product chosen against the
// deficit; either is empty when the catalogue has no such row.
std::pair<std::optional<GameProductEnum>, std::optional<GameProductEnum>> ShopCatalog::Offers(
    int64_t deficit, RewardTypeEnum currency) const {
  const GameProductType wanted = ProductTypeOf(currency);
  std::optional<GameProductEnum> video;
  const PurchaseInfo* best = nullptr;
  for (const auto& row : purchaseConfig.purchases) {
    if (row.type != wanted) continue;
    if (row.typeBuyProduct == BuyProductType::WatchAds) {
      if (!video) video = row.gameProduct;
      continue;
    }
    if (!best) {
      best = &row;
      continue;
    }
    // While the best row falls short of the deficit, a larger one replaces it; once it covers the
    // deficit, a row closer to it does. For a deficit of 100 and values 50, 200 and 150 in that
    // order, 50 gives way to 200, and 200 to 150, whose distance is 50 instead of 100.
    const bool isShort = best->productValue < deficit;
    const bool larger = isShort && row.productValue > best->productValue;
    const bool nearer = !isShort && std::abs(static_cast<float>(row.productValue - deficit)) <
                                        std::abs(static_cast<float>(best->productValue - deficit));
    if (larger || nearer) best = &row;
  }
  return {video, best ? std::optional(best->gameProduct) : std::nullopt};
}

}  // namespace verdantOrb
