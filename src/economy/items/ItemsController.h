// The hub of items: stored stacks, starting items, each day's progress and end of the effects in force,
// restoring them when the game scene starts, the item level reached by the day and the random item kind.
#pragma once

#include <memory>
#include <vector>

#include "core/Common.h"
#include "core/data/DataListeners.h"
#include "economy/items/IItemEffects.h"
#include "economy/items/ItemConfigs.h"
#include "economy/items/ItemListeners.h"
#include "economy/items/ItemLogic.h"

namespace verdantOrb {

class ItemsCreatorController;
class RewardController;
class VerdantController;
struct ItemsCreateConfig;

class ItemsController : public Component, public IDateListener {
 public:
  ItemsController();
  ~ItemsController() override;

  /// Registers as date listener and wires the crafting controller to the recipes.
  void Init(ItemsMainConfig itemsMainConfig, ItemsCreateConfig itemsCreateConfig);
  /// The model whose multiplier and decline items switch, and the controller that grants money items.
  void SetTargets(VerdantController& ecology, RewardController& rewards);
  /// Shields, rockets, the gun and the player events; none until that part of the game exists.
  void SetEffects(IItemEffects* effects) { itemEffects = effects; }

  /// Clamp(LastDay / CHANGE_LVL_ITEMS + 1, 1, 10).
  int CurrentLvlItem() const;
  /// With an event, the asset of that type and event; without one, the first of that type.
  const ItemBasicConfig* GetInfoItem(ItemsTypeEnum type, EventPlayerType eventType) const;
  /// Only for a type and event that have an asset.
  void AddItem(ItemsTypeEnum type, int level, EventPlayerType eventType, int count);
  void RemoveItem(ItemsTypeEnum type, int level, EventPlayerType eventType, int count);
  /// Pieces in the stack of that type, level and event.
  int CountItem(ItemsTypeEnum type, int level, EventPlayerType eventType) const;
  /// Whether a piece of that stack may be started now.
  InfoCanUseItem CanUse(ItemsTypeEnum type, EventPlayerType eventType, int level);
  /// Starts one piece. False, with nothing changed, when the stack is empty, the asset has no behaviour or
  /// the item may not be started, so a second press never starts a second piece.
  bool ActivateItem(ItemsTypeEnum type, EventPlayerType eventType, int level);
  void ReactivateItem(const Live<ItemActivated>& record);
  /// Turns the saved effects in force on again, without new records and without consuming pieces.
  void RestoreActivateItem();
  /// Consumes the piece of an ended item and tells the rows.
  void DeactivateItems(ItemLogic& logic);
  bool IsActivate(ItemsTypeEnum type, int level) const;
  /// The weighted pick over the rows; the rows must not be empty.
  ItemsTypeEnum GetItem(const std::vector<ChangeRewardItem>& changes) const;
  /// Sells one piece for its level's price. False when there is none.
  bool SellItem(ItemsTypeEnum type, EventPlayerType eventType, int level);

  void AddItemButtonListener(IButtonItem& listener) { buttonItemListeners.Add(listener); }
  void RemoveItemButtonListener(IButtonItem& listener) { buttonItemListeners.Remove(listener); }
  void AddItemListener(IUpdateInfoItem& listener) { itemListeners.Add(listener); }
  void RemoveItemListener(IUpdateInfoItem& listener) { itemListeners.Remove(listener); }

  void OnDateChange(DateTime newDate) override;

  ItemsCreatorController& CreateController() { return *itemsCreatorController; }
  const ItemsMainConfig& Config() const { return itemsConfig; }
  const std::vector<std::unique_ptr<ItemLogic>>& ActiveItems() const { return activeItems; }

  // What the logics switch; read by the item kinds.
  VerdantController* Ecology() const { return ecology; }
  RewardController* Rewards() const { return rewards; }
  IItemEffects* Effects() const { return itemEffects; }

  /// The top bar's multiplier readout: shown with its factor, its remaining share, hidden.
  Signal<float> onMultiplierShown;
  Signal<float> onMultiplierTimer;
  Signal<> onMultiplierHidden;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  ItemLogic* Start(ItemsTypeEnum type, EventPlayerType eventType, int level);

  ItemsMainConfig itemsConfig;
  std::unique_ptr<ItemsCreatorController> itemsCreatorController;
  std::vector<std::unique_ptr<ItemLogic>> activeItems;
  ListenerList<IButtonItem> buttonItemListeners;
  ListenerList<IUpdateInfoItem> itemListeners;
  VerdantController* ecology = nullptr;
  RewardController* rewards = nullptr;
  IItemEffects* itemEffects = nullptr;
  bool isInit = false;
};

}  // namespace verdantOrb
