// The shop's catalogue and its rules: the amount a product gives, buying and granting it once, the sale
// rotation with its countdown, and the two offers of the not-enough popup.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/data/GameEnums.h"
#include "core/helpers/Singleton.h"
#include "economy/shop/PurchaseConfig.h"

namespace verdantOrb {

class BoxController;
class FortuneWheelController;

class ShopCatalog : public Singleton<ShopCatalog> {
 public:
  /// What a press on a product led to.
  enum class BuyResult { Granted, NotEnough, NoPlace, NeedVideo, Refused };

  ShopCatalog();
  explicit ShopCatalog(PurchaseConfig config);

  /// The controllers that receive spins and boxes; without a box controller boxes cannot be bought.
  void SetTargets(BoxController* boxes, FortuneWheelController* wheel);

  const PurchaseConfig& Config() const { return purchaseConfig; }
  const PurchaseInfo* Find(GameProductEnum product) const;
  /// productValue, plus 30,000 money for every 500 days, in 64 bits.
  static int64_t ProductAmount(const PurchaseInfo& row, int day);
  int64_t ProductAmount(const PurchaseInfo& row) const;

  /// Pays and grants, both once. A box is paid for only while a slot is free; a video product answers
  /// NeedVideo, and the screen grants it with GrantForVideo once the video was watched. `deficit` is set
  /// for NotEnough.
  /// `isShop`: bought on the shop screen, where buying the sale product rotates the sale.
  BuyResult Buy(GameProductEnum product, int64_t* deficit = nullptr, bool isShop = true);
  /// Whether the product could be granted now; false for a box while every slot is taken.
  bool CanReceive(const PurchaseInfo& row) const;
  BuyResult GrantForVideo(GameProductEnum product, bool isShop = true);
  /// Grants without payment.
  bool Grant(const PurchaseInfo& row);

  /// The current sale's index in the rotation; a new rotation starts at the first entry.
  int CurrentSale();
  GameProductEnum CurrentSaleProduct();
  /// Moves to the next sale and starts its countdown.
  void RotateSale();
  /// Seconds left of the sale; a sale longer than its full time after the clock was set back is shortened.
  double SaleSecondsLeft();
  /// Rotates when the sale has run out; true when it did.
  bool UpdateSale();

  /// The video offer and the best other offer for a deficit of that currency.
  std::pair<std::optional<GameProductEnum>, std::optional<GameProductEnum>> Offers(
      int64_t deficit, RewardTypeEnum currency) const;

  /// A product was granted; the screens refresh and the sale rotates.
  Signal<const PurchaseInfo&> onGranted;

 private:
  float SaleSeconds(int sale) const;
  BuyResult Complete(const PurchaseInfo& row, bool isShop);

  PurchaseConfig purchaseConfig;
  BoxController* boxController = nullptr;
  FortuneWheelController* wheelController = nullptr;
};

}  // namespace verdantOrb
