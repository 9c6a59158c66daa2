// The rows of an item kind's level table, and the small records that items hand to their rows.
#pragma once

#include "core/data/GameEnums.h"
#include "engine/base/Reflection.h"

namespace verdantOrb {

/// A table holds positions 0 to 10: an effect of level L reads position L, a sale of level L position L − 1.
struct ItemLevel {
  int Lvl = 0;
  /// Money for selling one piece.
  int Cost = 0;

  RECORD_FIELDS(Lvl, Cost)
};

struct ItemDayLevel : ItemLevel {
  /// Days the effect lasts.
  int CountDayEnd = 0;
  /// The ecology factor; read by the ecology item only.
  float HelperKoefValue = 1;

  RECORD_FIELDS(Lvl, Cost, CountDayEnd, HelperKoefValue)
};

struct ItemMoneyLevel : ItemLevel {
  int AddMoney = 0;

  RECORD_FIELDS(Lvl, Cost, AddMoney)
};

struct DefaultItemLevel : ItemLevel {};

/// An item-kind weight of a box row or a wheel row.
struct ChangeRewardItem {
  ItemsTypeEnum itemType = ItemsTypeEnum::None;
  float originalChance = 0;
  float chanceOffset = 0;

  RECORD_FIELDS(itemType, originalChance)
};

/// Whether an item can be started now; `KeyMessage` is the text key of the refusal and may be empty.
struct InfoCanUseItem {
  InfoCanUseItem() = default;
  InfoCanUseItem(bool isCanUse, std::string keyMessage)
      : IsCanUse(isCanUse), KeyMessage(std::move(keyMessage)) {}

  bool IsCanUse = false;
  std::string KeyMessage;
};

/// The progress of an effect in force: days since it started out of its length (at least 1).
struct ItemDisplayProgress {
  ItemDisplayProgress() = default;
  ItemDisplayProgress(int startDay, int endDay, float percent)
      : StartDay(startDay), EndDay(endDay), Percent(percent) {}

  int StartDay = 0;
  int EndDay = 0;
  float Percent = 0;
};

}  // namespace verdantOrb
