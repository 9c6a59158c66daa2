// The crafting recipes: two input kinds in either order make one piece of the result.
#pragma once

#include <vector>

#include "core/data/GameEnums.h"
#include "engine/files/Config.h"

namespace verdantOrb {

struct ItemsMainConfig;

struct InfoCreateItem {
  ItemsTypeEnum firstItem = ItemsTypeEnum::None;
  EventPlayerType eventFirstType = EventPlayerType::None;
  ItemsTypeEnum secondItem = ItemsTypeEnum::None;
  EventPlayerType eventSecondType = EventPlayerType::None;
  ItemsTypeEnum finalItem = ItemsTypeEnum::None;
  EventPlayerType eventFinalType = EventPlayerType::None;
  /// Crystals for crafting with crystals.
  int hardCost = 0;
  /// Whether it may also be crafted for a rewarded video.
  bool isAdsCost = false;

  RECORD_FIELDS(firstItem, eventFirstType, secondItem, eventSecondType, finalItem, eventFinalType, hardCost,
                isAdsCost)
};

/// config/recipes.json, in priority order.
struct ItemsCreateConfig {
  std::vector<InfoCreateItem> infoCreateItems;

  RECORD_FIELDS(infoCreateItems)
  void Validate(const engine::ConfigRules& rules) const;
};

inline constexpr const char* kRecipesConfigFile = "config/recipes.json";

/// Refuses a recipe whose result has no item asset.
void ValidateRecipes(const ItemsCreateConfig& recipes, const ItemsMainConfig& items,
                     const engine::ConfigRules& rules);

}  // namespace verdantOrb
