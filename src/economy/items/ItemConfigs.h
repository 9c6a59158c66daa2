// The configuration of each item kind: its texts, icon and level table, and the logic it creates.
//
// In config/items.json each entry of "ItemsConfigs" is read by its `type`; ItemArmageddon has a plain
// asset, whose items can be stored, sold and crafted but never started.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "economy/items/ItemLevels.h"
#include "engine/files/Config.h"

namespace verdantOrb {

class ItemLogic;
class ItemsController;

class ItemBasicConfig {
 public:
  virtual ~ItemBasicConfig() = default;

  /// A plain logic of this asset; only the plain asset makes one.
  virtual std::unique_ptr<ItemLogic> CreateItem(int level) const;
  /// The level table as plain rows, for the sale price.
  virtual std::vector<ItemLevel> CreateItemLevel() const { return {}; }
  /// The logic of an item being started, bound to its controller; none for the plain asset.
  virtual std::unique_ptr<ItemLogic> CreateLogic(int level, ItemsController& controller) const;
  virtual InfoCanUseItem CanUse(int level, ItemsController& controller) const;
  /// "{0} {1}" of the level word and the level; empty for the plain asset.
  virtual std::string GetTopText(int level) const;
  virtual std::string GetStartText(int) const { return {}; }
  /// Money for selling one piece of that level; 0 outside the table.
  int SalePrice(int level) const;

  ItemsTypeEnum type = ItemsTypeEnum::None;
  EventPlayerType eventType = EventPlayerType::None;
  std::string keyTitle;
  std::string keyDescr;
  std::string keyStartText;
  std::string keyBlock;
  std::string keyLevel = "lvl";
  std::string iconSprite;
  bool needCheckEveryDay = false;

 protected:
  /// The logic of its kind, initialised with this asset and the level.
  template <class Logic>
  std::unique_ptr<ItemLogic> MakeLogic(int level, ItemsController& controller) const;
};

/// An asset whose rows are `Row`.
template <class Row>
class ItemTableConfig : public ItemBasicConfig {
 public:
  std::vector<ItemLevel> CreateItemLevel() const override { return {ItemLevels.begin(), ItemLevels.end()}; }
  /// The row at that position; the table is checked to hold positions 0 to 10.
  const Row& LevelRow(int level) const {
    return ItemLevels.at(static_cast<std::size_t>(std::clamp(level, 0, 10)));
  }

  std::vector<Row> ItemLevels;

  RECORD_FIELDS(type, eventType, keyTitle, keyDescr, keyStartText, keyBlock, keyLevel, iconSprite,
                needCheckEveryDay, ItemLevels)
  void Validate(const engine::ConfigRules& rules) const {
    rules.Require(ItemLevels.size() >= 11, "a level table holds a row at every position from 0 to 10");
  }
};

/// The duration kinds: one in force at a time whatever its level.
class ItemDayConfig : public ItemTableConfig<ItemDayLevel> {
 public:
  InfoCanUseItem CanUse(int level, ItemsController& controller) const override;
  /// `keyStartText` in its form for the days.
  std::string GetStartText(int level) const override;
};

class ItemDisableShieldConfig final : public ItemDayConfig {
 public:
  std::unique_ptr<ItemLogic> CreateLogic(int level, ItemsController& controller) const override;
};
class ItemDisableRocketConfig final : public ItemDayConfig {
 public:
  std::unique_ptr<ItemLogic> CreateLogic(int level, ItemsController& controller) const override;
};
class ItemIncreaseEcologyConfig final : public ItemDayConfig {
 public:
  std::unique_ptr<ItemLogic> CreateLogic(int level, ItemsController& controller) const override;
};
class ItemUnlimitedShootConfig final : public ItemDayConfig {
 public:
  std::unique_ptr<ItemLogic> CreateLogic(int level, ItemsController& controller) const override;
};
class ItemStopRecessionConfig final : public ItemDayConfig {
 public:
  std::unique_ptr<ItemLogic> CreateLogic(int level, ItemsController& controller) const override;
};

class ItemEventConfig final : public ItemTableConfig<ItemLevel> {
 public:
  std::unique_ptr<ItemLogic> CreateLogic(int level, ItemsController& controller) const override;
  /// Refused with "item_block_planet" when the mode has no level of the event, with `keyBlock` while it runs.
  InfoCanUseItem CanUse(int level, ItemsController& controller) const override;
  std::string GetStartText(int level) const override;
};

class ItemMoneyConfig final : public ItemTableConfig<ItemMoneyLevel> {
 public:
  std::unique_ptr<ItemLogic> CreateLogic(int level, ItemsController& controller) const override;
  InfoCanUseItem CanUse(int, ItemsController&) const override { return {true, ""}; }
  /// "{0}: {1}" of the start text and the short amount.
  std::string GetStartText(int level) const override;
};

class DefaultItemConfig final : public ItemTableConfig<DefaultItemLevel> {
 public:
  std::unique_ptr<ItemLogic> CreateItem(int level) const override;
  std::unique_ptr<ItemLogic> CreateLogic(int level, ItemsController& controller) const override;
  InfoCanUseItem CanUse(int, ItemsController&) const override { return {false, ""}; }
  std::string GetTopText(int) const override { return {}; }
};

using ItemConfigRef = std::shared_ptr<const ItemBasicConfig>;

/// Reads one asset by its `type`.
void Read(const engine::ConfigValue& value, ItemConfigRef& out);

/// config/items.json.
struct ItemsMainConfig {
  /// Game days per item level.
  int CHANGE_LVL_ITEMS = 500;
  std::vector<ItemConfigRef> ItemsConfigs;

  RECORD_FIELDS(CHANGE_LVL_ITEMS, ItemsConfigs)
  void Validate(const engine::ConfigRules& rules) const;
};

inline constexpr const char* kItemsConfigFile = "config/items.json";

}  // namespace verdantOrb
