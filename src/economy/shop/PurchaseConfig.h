// The shop's catalogue: what each product gives, how it is paid, and the sale rotation.
#pragma once

#include <string>
#include <vector>

#include "engine/files/Config.h"

namespace verdantOrb {

NAMED_ENUM(GameProductType, None = 0, HardMoney = 2, Money = 5, FreeSpin = 6, Box = 7);
NAMED_ENUM(BuyProductType, Money = 1, HardMoney = 2, WatchAds = 3, FreeSpin = 4);
NAMED_ENUM(GameProductEnum, None = 0, HardMoneyAds1 = 7, MoneyAds1 = 8, FreeSpin1 = 12, Box1 = 13, Box2 = 14,
           FreeSpin2 = 15);

struct PurchaseInfo {
  GameProductType type = GameProductType::None;
  GameProductEnum gameProduct = GameProductEnum::None;
  BuyProductType typeBuyProduct = BuyProductType::Money;
  /// In money, crystals or free spins; not read for a video.
  int cost = 0;
  /// Seconds a sale of this product lasts.
  float timerSale = 0;
  std::string productTitle;
  std::string productDescr;
  std::string productHelperDescr;
  /// Crystals, free spins, the base amount of money, or the box type.
  int productValue = 0;
  std::string productIcon;

  RECORD_FIELDS(type, gameProduct, typeBuyProduct, cost, timerSale, productTitle, productDescr,
                productHelperDescr, productValue, productIcon)
};

/// config/shop.json.
struct PurchaseConfig {
  std::vector<PurchaseInfo> purchases;
  /// The sale rotation.
  std::vector<GameProductEnum> saleProduct;

  RECORD_FIELDS(purchases, saleProduct)
  void Validate(const engine::ConfigRules& rules) const;
};

inline constexpr const char* kShopConfigFile = "config/shop.json";

}  // namespace verdantOrb
