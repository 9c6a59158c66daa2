/*
 * Matches the two filled slots against the recipe list, checks the stored stacks and turns one
 * piece of each input into one piece of the result. SetItem fills a slot and looks the recipe up
 * again; CanCreate gates the crafting calls, and the two paid ones end in CreateItem. The recipe
 * found is held as a pointer into the controller's own config, so a new config has to clear it.
 * Init must run first, because without an items controller nothing can be crafted.
 */
#include "economy/crafting/ItemsCreatorController.h"

#include <algorithm>
#include <cmath>

#include "core/data/DataManager.h"
#include "economy/items/ItemsController.h"
#include "services/achievements/AchievementsController.h"

namespace verdantOrb {
namespace {

// The highest level offered as an input by ShowCanUseItem. Two inputs of level 7 already reach the
// top result: 14 / 1.5 rounds to 9, and 1 more makes 10.
constexpr int kMaxInputLevel = 7;

bool SameStack(const std::optional<ItemsCreatorController::ItemCreate>& slot, ItemsTypeEnum type, int lvl) {
  return slot && slot->baseItem == type && slot->lvl == lvl;
}

}  // namespace

void ItemsCreateConfig::Validate(const engine::ConfigRules& rules) const {
  for (const auto& recipe : infoCreateItems) {
    rules.Require(recipe.firstItem != ItemsTypeEnum::None && recipe.secondItem != ItemsTypeEnum::None &&
                      recipe.finalItem != ItemsTypeEnum::None,
                  "a recipe names both inputs and its result");
    rules.Require(recipe.hardCost >= 0, "a recipe's price must not be negative");
  }
}

void ValidateRecipes(const ItemsCreateConfig& recipes, const ItemsMainConfig& items,
                     const engine::ConfigRules& rules) {
  for (const auto& recipe : recipes.infoCreateItems) {
    // An asset is identified by kind and event together, the same pair CreateItem adds, so a match
    // on the kind alone is not enough.
    const bool hasAsset = std::ranges::any_of(items.ItemsConfigs, [&](const auto& config) {
      return config->type == recipe.finalItem && config->eventType == recipe.eventFinalType;
    });
    rules.Require(hasAsset, "the result " + engine::NameOf(recipe.finalItem) + " of " +
                                engine::NameOf(recipe.eventFinalType) + " has no item asset");
  }
}

void ItemsCreatorController::Init(ItemsController& controller, ItemsCreateConfig config) {
  itemsController = &controller;
  createConfig = std::move(config);
  // The old recipe pointer led into the rows just replaced and would dangle; the slots are emptied
  // with it.
  ResetCreateItem();
}

// Overwrites whatever the slot held. The answer points into the stored config, so it must not be
// kept across another Init.
const InfoCreateItem* ItemsCreatorController::SetItem(bool isFirst, ItemsTypeEnum type,
                                                      EventPlayerType eventType, int lvl) {
  (isFirst ? firstItem : secondItem) = ItemCreate(type, eventType, lvl);
  return CheckFinalItem();
}

const InfoCreateItem* ItemsCreatorController::CheckFinalItem() {
  // Cleared before the search, so a changed or empty slot cannot leave the previous recipe in
  // force.
  currentInfoCreateItem = nullptr;
  if (firstItem && secondItem) {
    const ItemsTypeEnum a = firstItem->baseItem;
    const ItemsTypeEnum b = secondItem->baseItem;
    // Kinds are compared in both orders and the first row that fits wins, so the order of rows in
    // the config decides between recipes with the same inputs.
    for (const auto& recipe : createConfig.infoCreateItems) {
      if ((recipe.firstItem == a && recipe.secondItem == b) ||
          (recipe.firstItem == b && recipe.secondItem == a)) {
        currentInfoCreateItem = &recipe;
        break;
      }
    }
  }
  return currentInfoCreateItem;
}

void ItemsCreatorController::ResetCreateItem() {
  firstItem.reset();
  secondItem.reset();
  currentInfoCreateItem = nullptr;
}

// Levels 1 and 1 give 2: 2 / 1.5 is 1.33, rounded to 1, plus 1. Levels 3 and 4 give 6: 4.67 rounds
// to 5, plus 1. Levels 8 and 8 would give 12 and are cut to 10.
int ItemsCreatorController::ResultLevel(int firstLvl, int secondLvl) {
  const int n = static_cast<int>(std::lround(static_cast<float>(firstLvl + secondLvl) / 1.5f));
  return std::clamp(n + 1, 1, 10);
}

bool ItemsCreatorController::CanCreate() const {
  if (!currentInfoCreateItem || !firstItem || !secondItem || !itemsController) return false;
  const ItemCreate& f = *firstItem;
  const ItemCreate& s = *secondItem;
  // When both slots name one stack, that stack has to supply both pieces, and checking each slot
  // alone would count the same piece twice.
  const bool sameStack = f.baseItem == s.baseItem && f.lvl == s.lvl && f.eventType == s.eventType;
  auto available = [&](const ItemCreate& slot) {
    // One piece is held back when the controller reports this kind and level as activated. A stack
    // of 2 used for both slots then has 1 available and the crafting is refused.
    const int reserved = itemsController->IsActivate(slot.baseItem, slot.lvl) ? 1 : 0;
    return itemsController->CountItem(slot.baseItem, slot.lvl, slot.eventType) - reserved;
  };
  if (sameStack) return available(f) >= 2;
  return available(f) >= 1 && available(s) >= 1;
}

std::optional<ItemInfoSave> ItemsCreatorController::CreateItem() {
  if (!CanCreate()) return std::nullopt;
  // Recipe and slots are copied by value because the pointer is cleared before the stacks change,
  // while the grant and the removals below still need the data.
  const InfoCreateItem recipe = *currentInfoCreateItem;
  const ItemCreate f = *firstItem;
  const ItemCreate s = *secondItem;
  // The request is spent: a second press crafts nothing until a slot is filled again.
  currentInfoCreateItem = nullptr;
  const int level = ResultLevel(f.lvl, s.lvl);
  itemsController->AddItem(recipe.finalItem, level, recipe.eventFinalType, 1);
  itemsController->RemoveItem(f.baseItem, f.lvl, f.eventType, 1);
  itemsController->RemoveItem(s.baseItem, s.lvl, s.eventType, 1);
  if (AchievementsController::IsAwake())
    AchievementsController::Instance().Increment(StatisticValues::CreateItemN, 1);
  // Answers a copy of the whole stored stack, so its count includes pieces owned before. The count
  // of 0 in the fallback means that no such stack was found.
  for (const auto& stack : DataManager::Instance().PlayerData()->ItemSave) {
    if (stack->item == recipe.finalItem && stack->lvl == level && stack->eventType == recipe.eventFinalType)
      return *stack;
  }
  return ItemInfoSave(recipe.finalItem, recipe.eventFinalType, 0, level);
}

// The payment is the last check, after recipe and stock, so a refusal for either costs nothing.
// `result` may be null and is written only on Created; a repeated call then answers NoRecipe, as
// CreateItem has cleared the request.
ItemsCreatorController::CreateResult ItemsCreatorController::CreateItemForHardMoney(
    std::optional<ItemInfoSave>* result) {
  if (!currentInfoCreateItem) return CreateResult::NoRecipe;
  if (!CanCreate()) return CreateResult::MissingItems;
  if (!DataManager::Instance().SpendHardMoney(currentInfoCreateItem->hardCost))
    return CreateResult::NotEnoughHardMoney;
  auto created = CreateItem();
  if (result) *result = created;
  return CreateResult::Created;
}

ItemsCreatorController::CreateResult ItemsCreatorController::CreateItemForVideo(
    std::optional<ItemInfoSave>* result) {
  if (!currentInfoCreateItem) return CreateResult::NoRecipe;
  // Checked before the stock, so a recipe without video answers NoVideo even when inputs are
  // missing as well.
  if (!currentInfoCreateItem->isAdsCost) return CreateResult::NoVideo;
  if (!CanCreate()) return CreateResult::MissingItems;
  auto created = CreateItem();
  if (result) *result = created;
  return CreateResult::Created;
}

// With the other slot empty, every kind used as an input is offered; otherwise only the partners
// of the kind it holds. For a recipe A + B, a B in the other slot offers A. Each kind appears
// once, in recipe order.
std::vector<ItemsTypeEnum> ItemsCreatorController::SelectCreateItems(bool isFirst) const {
  const auto& other = isFirst ? secondItem : firstItem;
  std::vector<ItemsTypeEnum> kinds;
  auto take = [&](ItemsTypeEnum kind) {
    if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
  };
  for (const auto& recipe : createConfig.infoCreateItems) {
    if (!other) {
      take(recipe.firstItem);
      take(recipe.secondItem);
    } else if (recipe.firstItem == other->baseItem) {
      take(recipe.secondItem);
    } else if (recipe.secondItem == other->baseItem) {
      take(recipe.firstItem);
    }
  }
  return kinds;
}

std::vector<ItemInfoSave> ItemsCreatorController::ShowCanUseItem(bool isFirst) const {
  const auto kinds = SelectCreateItems(isFirst);
  std::vector<ItemInfoSave> candidates;
  for (const auto& stack : DataManager::Instance().PlayerData()->ItemSave) {
    // Pieces already spoken for are taken off the offered count. From a stack of 3 with one
    // activated and one lying in a slot, 1 is offered; from a stack of 2 nothing is left and it is
    // skipped.
    int reserved = itemsController && itemsController->IsActivate(stack->item, stack->lvl) ? 1 : 0;
    if (SameStack(firstItem, stack->item, stack->lvl) || SameStack(secondItem, stack->item, stack->lvl))
      reserved += 1;
    if (stack->lvl > kMaxInputLevel || reserved >= stack->count ||
        std::ranges::find(kinds, stack->item) == kinds.end())
      continue;
    candidates.emplace_back(stack->item, stack->eventType, stack->count - reserved, stack->lvl);
  }
  return candidates;
}

}  // namespace verdantOrb
