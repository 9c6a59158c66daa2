/*
 * Connects the stored stacks, the item configs and the running item logics, and tells the rows and
 * the storage screen what changed. ActivateItem checks stock and permission, creates a logic
 * through Start and lets it act; the logic calls back into DeactivateItems when it ends, and only
 * then is the piece consumed. Date changes drive the progress of running effects. Init fills the
 * configs that the lookups search, and SetTargets supplies the models that the logics switch.
 */
#include "economy/items/ItemsController.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "economy/crafting/ItemsCreatorController.h"
#include "economy/rewards/RewardController.h"
#include "services/analytics/GameAnalytics.h"

namespace verdantOrb {

ItemsController::ItemsController() : itemsCreatorController(std::make_unique<ItemsCreatorController>()) {}

ItemsController::~ItemsController() = default;

void ItemsController::Init(ItemsMainConfig itemsMainConfig, ItemsCreateConfig itemsCreateConfig) {
  itemsConfig = std::move(itemsMainConfig);
  activeItems.clear();
  itemsCreatorController->Init(*this, std::move(itemsCreateConfig));
  DataManager::Instance().AddDateListener(*this);
  isInit = true;
}

void ItemsController::SetTargets(VerdantController& ecologyModel, RewardController& rewardController) {
  ecology = &ecologyModel;
  rewards = &rewardController;
  // Item rewards enter the stock through this connection; the signal's order of type, level, event
  // and count matches AddItem.
  rewards->onItemReward.Connect(*this, [this](ItemsTypeEnum type, int level, EventPlayerType eventType,
                                              int count) { AddItem(type, level, eventType, count); });
}

void ItemsController::OnDestroy() {
  // The check avoids calling Instance when the data manager is no longer awake, as can happen
  // during shutdown.
  if (Singleton<DataManager>::IsAwake()) DataManager::Instance().RemoveDateListener(*this);
}

// With 20 days per level, day 45 gives 45 / 20 + 1 = 3, and day 200 gives 11, which is clamped to
// 10. A configured step of zero or less counts as 1, which avoids a division by zero.
int ItemsController::CurrentLvlItem() const {
  const int perLevel = std::max(1, itemsConfig.CHANGE_LVL_ITEMS);
  return std::clamp(DataManager::Instance().LastDay() / perLevel + 1, 1, 10);
}

const ItemBasicConfig* ItemsController::GetInfoItem(ItemsTypeEnum type, EventPlayerType eventType) const {
  for (const auto& config : itemsConfig.ItemsConfigs) {
    if (config->type == type && (eventType == EventPlayerType::None || config->eventType == eventType))
      return config.get();
  }
  return nullptr;
}

// The event must match exactly here, whereas GetInfoItem takes None as a wildcard. An item without
// an asset is dropped, and no listener hears of it.
void ItemsController::AddItem(ItemsTypeEnum type, int level, EventPlayerType eventType, int count) {
  const bool hasAsset = std::ranges::any_of(itemsConfig.ItemsConfigs, [&](const auto& config) {
    return config->type == type && config->eventType == eventType;
  });
  if (!hasAsset) return;
  DataManager::Instance().AddItem(type, eventType, count, level);
  itemListeners.Tell(&IUpdateInfoItem::AddItem, type, eventType, level);
}

// The store changes first, so a listener that reads the count while being told sees the new one.
void ItemsController::RemoveItem(ItemsTypeEnum type, int level, EventPlayerType eventType, int count) {
  DataManager::Instance().RemoveItem(type, eventType, count, level);
  itemListeners.Tell(&IUpdateInfoItem::RemoveItem, type, eventType, level);
}

int ItemsController::CountItem(ItemsTypeEnum type, int level, EventPlayerType eventType) const {
  for (const auto& stack : DataManager::Instance().PlayerData()->ItemSave) {
    if (stack->item == type && stack->lvl == level && stack->eventType == eventType) return stack->count;
  }
  return 0;
}

InfoCanUseItem ItemsController::CanUse(ItemsTypeEnum type, EventPlayerType eventType, int level) {
  const ItemBasicConfig* config = GetInfoItem(type, eventType);
  if (!config) return {false, ""};
  return config->CanUse(level, *this);
}

ItemLogic* ItemsController::Start(ItemsTypeEnum type, EventPlayerType eventType, int level) {
  const ItemBasicConfig* config = GetInfoItem(type, eventType);
  if (!config) return nullptr;
  auto logic = config->CreateLogic(level, *this);
  if (!logic) return nullptr;
  activeItems.push_back(std::move(logic));
  // The pointer stays valid when the vector grows, because the vector moves the owning pointers
  // and not the logics. An ended logic stays in the list until Init clears it.
  return activeItems.back().get();
}

bool ItemsController::ActivateItem(ItemsTypeEnum type, EventPlayerType eventType, int level) {
  // Both checks come before Start, so a refusal leaves no logic in the list.
  if (CountItem(type, level, eventType) < 1 || !CanUse(type, eventType, level).IsCanUse) return false;
  ItemLogic* logic = Start(type, eventType, level);
  if (!logic) return false;
  logic->ActivateState(level);
  const ItemBasicConfig& config = logic->BaseConfig();
  buttonItemListeners.Tell(&IButtonItem::OnActivate, config.type, level, config.eventType);
  GameAnalytics::UseItem(type, eventType, level, DataManager::Instance().LastDay());
  return true;
}

// Stock is not checked here: the piece of a running effect stays in its stack until the effect
// ends.
void ItemsController::ReactivateItem(const Live<ItemActivated>& record) {
  ItemLogic* logic = Start(record->ItemsType, record->EventType, record->LvlStart);
  if (!logic) return;
  logic->ReactivateState(record);
  // Copied because DayEffect below may find the effect expired and end it, which deactivates the
  // stored record while its values are still needed.
  const ItemActivated saved = *record;
  buttonItemListeners.Tell([&](IButtonItem& row) {
    row.OnActivate(saved.ItemsType, saved.LvlStart, saved.EventType);
    row.OnUpdateDay(saved.ItemsType, saved.LvlStart, logic->DayEffect(DataManager::Instance().LastDay()));
  });
}

void ItemsController::RestoreActivateItem() {
  // The loop runs over a copy of the list, since restoring an expired effect can deactivate its
  // item in the store along the way.
  const auto snapshot = DataManager::Instance().VerdantOrbData()->ItemActivated;
  for (const auto& record : snapshot) ReactivateItem(record);
}

// Called by the logics themselves at their end. The level comes from the logic, so its Level must
// still name the stack that the piece was started from.
void ItemsController::DeactivateItems(ItemLogic& logic) {
  const ItemBasicConfig& config = logic.BaseConfig();
  RemoveItem(config.type, logic.Level, config.eventType, 1);
  buttonItemListeners.Tell(&IButtonItem::OnDeactivate, config.type, logic.Level, config.eventType);
}

bool ItemsController::IsActivate(ItemsTypeEnum type, int level) const {
  return DataManager::Instance().GetInfoActivateItem(type, level) != nullptr;
}

ItemsTypeEnum ItemsController::GetItem(const std::vector<ChangeRewardItem>& changes) const {
  std::vector<float> weights;
  weights.reserve(changes.size());
  // One weight per row in the same order, so the picked index also addresses changes.
  for (const auto& change : changes) weights.push_back(change.originalChance);
  return changes[static_cast<std::size_t>(PickWeightedIndex(weights))].itemType;
}

bool ItemsController::SellItem(ItemsTypeEnum type, EventPlayerType eventType, int level) {
  const ItemBasicConfig* config = GetInfoItem(type, eventType);
  // The piece of a running effect is still counted in its stack and must remain for
  // DeactivateItems to consume. With one piece in use, 1 - 1 leaves nothing to sell; with two, one
  // can go.
  const int reserved = IsActivate(type, level) ? 1 : 0;
  if (!config || CountItem(type, level, eventType) - reserved < 1) return false;
  RemoveItem(type, level, eventType, 1);
  DataManager::Instance().AddMoney(config->SalePrice(level));
  return true;
}

void ItemsController::OnDateChange(DateTime) {
  buttonItemListeners.Tell(&IButtonItem::CheckCanUse);
  const int day = DataManager::Instance().LastDay();
  // A logic may end, and the rows may change, while they are being told.
  for (std::size_t i = 0; i < activeItems.size(); ++i) {
    ItemLogic* logic = activeItems[i].get();
    if (!logic) continue;
    bool asked = false;
    buttonItemListeners.Tell([&](IButtonItem& row) {
      asked = true;
      // DayEffect runs once for each row told. When the effect is over, the first call ends it and
      // still returns the last progress, and later calls return an empty one.
      row.OnUpdateDay(logic->BaseConfig().type, logic->Level, logic->DayEffect(day));
    });
    // Without a listening row nothing above has called DayEffect, and an effect would outlast its
    // days.
    if (!asked) logic->DayEffect(day);
  }
}

void ItemsController::OnUpdate() {
  if (!isInit) return;
  for (std::size_t i = 0; i < activeItems.size(); ++i) {
    ItemLogic* logic = activeItems[i].get();
    if (!logic) continue;
    const auto progress = logic->Update();
    buttonItemListeners.Tell(&IButtonItem::OnUpdateTimer, logic->BaseConfig().type, logic->Level, progress);
  }
}

}  // namespace verdantOrb
