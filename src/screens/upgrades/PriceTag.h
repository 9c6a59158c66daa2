// How every price on a row shows whether it can be paid: the button's panel and the price's text look,
// both named in the theme.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

struct PriceLooks {
  std::string canBuyTransformColor = "go";
  std::string notBuyTransfromColor = "priceShort";
  std::string canBuyColor = "priceDark";
  std::string notBuyColor = "priceShort";

  void Show(engine::Button& button, engine::Label& price, bool canPay) const {
    button.SetStyle(canPay ? canBuyTransformColor : notBuyTransfromColor);
    price.SetLook(canPay ? canBuyColor : notBuyColor);
  }
};

}  // namespace verdantOrb
