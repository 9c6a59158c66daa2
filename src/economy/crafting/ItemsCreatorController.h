// Crafting: two slots filled from the stored stacks, the recipe they match, the result's level and the
// candidates for each slot. Each crafting is paid and granted once: it consumes the request.
#pragma once

#include <optional>
#include <vector>

#include "core/data/PlayerData.h"
#include "economy/crafting/ItemsCreateConfig.h"

namespace verdantOrb {

class ItemsController;

class ItemsCreatorController {
 public:
  /// The content of a slot, or of the result.
  struct ItemCreate {
    ItemCreate() = default;
    ItemCreate(ItemsTypeEnum baseItem, EventPlayerType eventType, int lvl)
        : baseItem(baseItem), eventType(eventType), lvl(lvl) {}
    ItemsTypeEnum BaseItem() const { return baseItem; }
    ItemsTypeEnum RestoreItem() const { return baseItem; }
    EventPlayerType EventPlayer() const { return eventType; }
    int Lvl() const { return lvl; }

    ItemsTypeEnum baseItem = ItemsTypeEnum::None;
    EventPlayerType eventType = EventPlayerType::None;
    int lvl = 0;
  };

  /// Why a crafting did or did not happen.
  enum class CreateResult { Created, NoRecipe, MissingItems, NotEnoughHardMoney, NoVideo };

  void Init(ItemsController& controller, ItemsCreateConfig config);

  /// Fills a slot and answers the recipe of both slots, or none.
  const InfoCreateItem* SetItem(bool isFirst, ItemsTypeEnum type, EventPlayerType eventType, int lvl);
  const InfoCreateItem* CheckFinalItem();
  void ResetCreateItem();
  /// Clamp(round((first + second) / 1.5) + 1, 1, 10).
  static int ResultLevel(int firstLvl, int secondLvl);
  /// Crafts the current request without payment; none when there is no request or an input is gone.
  std::optional<ItemInfoSave> CreateItem();
  /// Pays the recipe's crystals, then crafts. Nothing is paid unless the crafting can happen.
  CreateResult CreateItemForHardMoney(std::optional<ItemInfoSave>* result = nullptr);
  /// After a watched video; the recipe must allow videos.
  CreateResult CreateItemForVideo(std::optional<ItemInfoSave>* result = nullptr);
  /// Whether the current request can be crafted: a recipe and both input pieces.
  bool CanCreate() const;

  std::vector<ItemInfoSave> ShowCanUseItem(bool isFirst) const;
  std::vector<ItemsTypeEnum> SelectCreateItems(bool isFirst) const;

  const std::optional<ItemCreate>& FirstItem() const { return firstItem; }
  const std::optional<ItemCreate>& SecondItem() const { return secondItem; }
  const InfoCreateItem* CurrentInfoCreateItem() const { return currentInfoCreateItem; }
  const ItemsCreateConfig& Config() const { return createConfig; }

 private:
  ItemsCreateConfig createConfig;
  ItemsController* itemsController = nullptr;
  std::optional<ItemCreate> firstItem;
  std::optional<ItemCreate> secondItem;
  const InfoCreateItem* currentInfoCreateItem = nullptr;
};

}  // namespace verdantOrb
