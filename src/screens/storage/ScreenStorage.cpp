/*
 * Keeps the storage tab's rows in step with the saved item stacks. The constructor builds the box
 * slots and subscribes to the controllers; the rows wait for onInitScreens, which runs Init. Later
 * changes arrive through AddItem and RemoveItem, which refresh, add or destroy a single row. They
 * share currentItems, which Sorted keeps in the same order as the widgets on screen, while
 * CheckPanelContent switches between the list and the empty look.
 */
#include "screens/storage/ScreenStorage.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessage.h"
#include "engine/ui/LayoutFile.h"
#include "game/VerdantGame.h"
#include "screens/bars/ScreenBottomBar.h"
#include "screens/boxes/LootBoxButton.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/ItemButton.h"

namespace verdantOrb {
namespace {

// The create icon pulses only above this number, so from the sixth stack on.
constexpr int kStacksToPulse = 5;

ItemsController& Items() { return VerdantGame::Instance().ItemsController(); }

}  // namespace

ScreenStorage::ScreenStorage()
    : craeateItemButton(Part<Button>("craeateItemButton")),
      iconCreate(Part("craeateItemButton/iconCreate")),
      contentItems(Part("scroll/contentItems")),
      noContentItems(Part("noContentItems")),
      infoButton(Part<Button>("infoButton")) {
  // Order of the kinds from top to bottom, as Sorted applies it.
  sortedType = {ItemsTypeEnum::ItemMoney, ItemsTypeEnum::ItemIncreaseEcology,
                ItemsTypeEnum::ItemStopRecession};
  infoButton.onClick.DisconnectAll();
  infoButton.onClick.Connect(*this, [this] { ShowInfo(); });
  craeateItemButton.onClick.DisconnectAll();
  craeateItemButton.onClick.Connect(*this, [this] { CreateItem(); });
  // Without a running game the two buttons are still bound, but there are no box slots and no
  // subscriptions.
  if (!VerdantGame::IsAwake()) return;
  VerdantGame& game = VerdantGame::Instance();
  game.ItemsController().AddItemListener(*this);
  Widget& slots = Part("slots");
  for (int id = 0; id < kBoxSlots; ++id) {
    Widget& slot = LoadLayout("components/LootBoxSlot", slots);
    slot.name = fmt::format("Slot{}", id);
    lootBoxButtons.push_back(&slot.Add<LootBoxButton>(game.BoxController(), id));
  }
  game.onInitScreens.Connect(*this, [this] { Init(); });
  // A box asking for attention animates the storage tab's button, unless this screen is already
  // open. The bar or its button may not be found, hence both checks.
  game.BoxController().onAttention.Connect(*this, [this] {
    if (IsShowed()) return;
    if (auto* bar = GUIController::Instance().FoundScreen<ScreenBottomBar>()) {
      if (auto* tab = bar->FoundButton<ButtonStorage>()) tab->EffectAnimation();
    }
  });
}

// The rows are built before RestoreActivateItem runs.
void ScreenStorage::Init() {
  CreateLootBox();
  CreateItems();
  Items().RestoreActivateItem();
}

void ScreenStorage::CreateLootBox() {
  for (LootBoxButton* slot : lootBoxButtons) {
    VerdantGame::Instance().BoxController().AddBoxListener(*slot);
    slot->Init();
  }
}

// Rebuilds the whole list from the save. The old widgets are destroyed first and the list is
// emptied, so no pointer to a destroyed row stays behind.
void ScreenStorage::CreateItems() {
  for (ItemButton* row : currentItems) row->node.Destroy();
  currentItems.clear();
  for (const Live<ItemInfoSave>& stack : DataManager::Instance().PlayerData()->ItemSave) AddRow(stack);
  Sorted();
  CheckPanelContent();
}

// Appends at the end without sorting or looking for a duplicate; callers do the first with Sorted,
// and AddItem rules out the second with FindRow.
ItemButton& ScreenStorage::AddRow(const Live<ItemInfoSave>& stack) {
  Widget& row = LoadLayout("components/ItemRow", contentItems);
  auto& button = row.Add<ItemButton>(Items());
  button.Init(stack);
  row.name = fmt::format("{}{}", NameOf(stack->item), stack->lvl);
  currentItems.push_back(&button);
  return button;
}

// Takes the kinds from last to first and moves each one's rows to the top, so the first kind of
// sortedType ends highest. Money 2, Money 1, Ecology 3 becomes Ecology 3, Money 2, Money 1 after
// the ecology pass and Money 1, Money 2, Ecology 3 after the money pass. Rows of a kind not listed
// sink to the bottom.
void ScreenStorage::Sorted() {
  if (currentItems.empty()) return;
  std::vector<ItemButton*> order = currentItems;
  for (auto kind = sortedType.rbegin(); kind != sortedType.rend(); ++kind) {
    std::vector<ItemButton*> ofKind;
    for (ItemButton* row : order) {
      if (row->TypeItem() == *kind) ofKind.push_back(row);
    }
    std::stable_sort(ofKind.begin(), ofKind.end(),
                     [](const ItemButton* a, const ItemButton* b) { return a->GetLevel() > b->GetLevel(); });
    // Each moved to the top in turn, so the kind ends up ordered by ascending level.
    for (ItemButton* row : ofKind) {
      // The row came from this same list, so the search finds it and erase never receives end().
      order.erase(std::find(order.begin(), order.end(), row));
      order.insert(order.begin(), row);
    }
  }
  currentItems = order;
  // The widgets take their places from the list, so what is drawn matches currentItems.
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->node.SetSiblingIndex(i);
}

// Judged by the save and not by the rows, so the save has to be up to date when this is called.
void ScreenStorage::CheckPanelContent() {
  const bool isEmpty = DataManager::Instance().PlayerData()->ItemSave.empty();
  contentItems.SetActive(!isEmpty);
  noContentItems.SetActive(isEmpty);
}

void ScreenStorage::CheckCreate() {
  if (DataManager::Instance().PlayerData()->ItemSave.size() <= kStacksToPulse) return;
  Reanimate(iconCreate).To(iconCreate.scale, Vec3(1.2f, 1.2f, 1), 0.5f).To(iconCreate.scale, Vec3(1), 0.2f);
}

// A stack is identified by type, level and event type together. The event type is read from the
// row's config, so a row without one never matches.
ItemButton* ScreenStorage::FindRow(ItemsTypeEnum type, EventPlayerType eventType, int lvl) const {
  for (ItemButton* row : currentItems) {
    const ItemBasicConfig* config = row->GetConfig();
    if (row->TypeItem() == type && row->GetLevel() == lvl && config && config->eventType == eventType)
      return row;
  }
  return nullptr;
}

// A known stack only has its row refreshed. A new one gets a row if it is found in the save;
// otherwise the list stays as it is. In each case the tab's button is animated while the screen is
// closed.
void ScreenStorage::AddItem(ItemsTypeEnum type, EventPlayerType eventType, int lvl) {
  if (ItemButton* row = FindRow(type, eventType, lvl)) {
    row->UpdateInfoItem();
  } else {
    for (const Live<ItemInfoSave>& stack : DataManager::Instance().PlayerData()->ItemSave) {
      if (stack->item != type || stack->lvl != lvl || stack->eventType != eventType) continue;
      AddRow(stack);
      CheckPanelContent();
      Sorted();
      break;
    }
  }
  if (IsShowed()) return;
  if (auto* bar = GUIController::Instance().FoundScreen<ScreenBottomBar>()) {
    if (auto* tab = bar->FoundButton<ButtonStorage>()) tab->EffectAnimation();
  }
}

void ScreenStorage::RemoveItem(ItemsTypeEnum type, EventPlayerType eventType, int lvl) {
  ItemButton* row = FindRow(type, eventType, lvl);
  if (!row) return;
  // Pieces are left, so the row stays and only its display is renewed.
  if (Items().CountItem(type, lvl, eventType) > 0) return row->UpdateInfoItem();
  // Taken out of the list before it is destroyed, so Sorted below does not touch a dead row.
  currentItems.erase(std::find(currentItems.begin(), currentItems.end(), row));
  row->node.Destroy();
  CheckPanelContent();
  Sorted();
}

void ScreenStorage::CreateItem() {
  PlayClick();
  GUIController::Instance().ShowScreen("ScreenCreateItem", false);
}

void ScreenStorage::ShowInfo() {
  PlayClick();
  ScreenMessage::ShowInfo(Localised(keyInfoTitle), Localised(keyInfoDescr), Localised(keyClose));
}

void ScreenStorage::ClosePopup() {
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

void ScreenStorage::OnShow() {
  CheckPanelContent();
  CheckCreate();
}

// Undoes the subscription made in the constructor. The game may already be gone at shutdown, so it
// is asked for only while awake.
void ScreenStorage::OnDestroy() {
  if (VerdantGame::IsAwake()) Items().RemoveItemListener(*this);
}

}  // namespace verdantOrb
