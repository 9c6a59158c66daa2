// The storage tab: the four box slots, one row per stored item stack, the empty look, and the way to
// crafting.
#pragma once

#include <vector>

#include "core/screens/GUIScreen.h"
#include "economy/items/ItemsController.h"
#include "engine/ui/Button.h"

namespace verdantOrb {

class ItemButton;
class LootBoxButton;

class ScreenStorage : public GUIScreen, public IUpdateInfoItem {
 public:
  // Slot ids run from 0 to 3.
  static constexpr int kBoxSlots = 4;

  ScreenStorage();

  /// Once at game start.
  void Init();
  void CheckPanelContent();
  void CheckCreate();
  // Called through IUpdateInfoItem; the constructor registers the screen with the items
  // controller.
  void AddItem(ItemsTypeEnum type, EventPlayerType eventType, int lvl) override;
  void RemoveItem(ItemsTypeEnum type, EventPlayerType eventType, int lvl) override;
  void CreateItem();
  void ShowInfo();
  void ClosePopup();

  void OnShow() override;
  void EndEffect() override { Sounds().Play(openScreenAudioClip); }

  // Refers to the live list, which AddItem and RemoveItem can change, so don't hold an iterator
  // across them.
  const std::vector<ItemButton*>& CurrentItems() const { return currentItems; }

  // Kinds from top to bottom. Sorted reads it on each run, so a change shows at the next sorting.
  std::vector<ItemsTypeEnum> sortedType;
  std::string keyInfoTitle = "storage_info_title";
  std::string keyInfoDescr = "storage_info_text";
  std::string keyClose = "close";

 protected:
  void OnDestroy() override;

 private:
  void CreateLootBox();
  void CreateItems();
  ItemButton& AddRow(const Live<ItemInfoSave>& stack);
  void Sorted();
  // Null when no row matches.
  ItemButton* FindRow(ItemsTypeEnum type, EventPlayerType eventType, int lvl) const;

  std::vector<LootBoxButton*> lootBoxButtons;
  Button& craeateItemButton;
  Widget& iconCreate;
  Widget& contentItems;
  Widget& noContentItems;
  Button& infoButton;
  // In displayed order once Sorted has run. The rows belong to their widgets; these pointers do
  // not own them.
  std::vector<ItemButton*> currentItems;
};

}  // namespace verdantOrb
