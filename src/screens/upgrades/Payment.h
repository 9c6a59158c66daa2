// What every failed payment does: it tells the shop's offer of the missing amount, and logs why.
#pragma once

#include <cstdint>

#include "core/Common.h"
#include "core/data/GameEnums.h"

namespace verdantOrb {

/// The deficit and its currency; the shop's not-enough-money popup listens.
inline Signal<int64_t, RewardTypeEnum> onNotEnoughMoney;

inline void OfferMissing(int64_t price, int64_t balance, RewardTypeEnum currency) {
  onNotEnoughMoney(price - balance, currency);
}

}  // namespace verdantOrb
