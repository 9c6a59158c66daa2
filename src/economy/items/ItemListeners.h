// What the storage screen and its item rows learn of items: stacks that change, items started and
// ended, and each day's progress of an effect in force.
#pragma once

#include <optional>

#include "core/data/GameEnums.h"
#include "economy/items/ItemLevels.h"
#include "engine/base/Signal.h"

namespace verdantOrb {

/// An item row. An empty progress carries nothing to show.
class IButtonItem : public engine::Listener {
 public:
  virtual void OnUpdateTimer(ItemsTypeEnum type, int level,
                             const std::optional<ItemDisplayProgress>& progress) = 0;
  virtual void OnUpdateDay(ItemsTypeEnum type, int level,
                           const std::optional<ItemDisplayProgress>& progress) = 0;
  virtual void OnActivate(ItemsTypeEnum type, int level, EventPlayerType eventType) = 0;
  virtual void OnDeactivate(ItemsTypeEnum type, int level, EventPlayerType eventType) = 0;
  virtual void CheckCanUse() = 0;
};

/// The storage screen.
class IUpdateInfoItem : public engine::Listener {
 public:
  virtual void AddItem(ItemsTypeEnum type, EventPlayerType eventType, int lvl) = 0;
  virtual void RemoveItem(ItemsTypeEnum type, EventPlayerType eventType, int lvl) = 0;
};

}  // namespace verdantOrb
