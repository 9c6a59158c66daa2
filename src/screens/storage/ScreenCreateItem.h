// The workshop: two slots filled from choosers of the stored stacks, the recipe's price in crystals,
// crafting for crystals or for a video, and the result. Each crafting is paid and granted once.
#pragma once

#include <vector>

#include "core/data/DataListeners.h"
#include "core/game/GameState.h"
#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "economy/crafting/ItemsCreatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace verdantOrb {

class ItemChooseCreate;

class ScreenCreateItem : public GUIScreen, public IMoneyListener {
 public:
  ScreenCreateItem();

  void ResetCreate();
  void Close();
  void SelectItem(bool isFirst);
  void SetItem(const ItemInfoSave& candidate, bool isFirst);
  void Create();
  void CreateAds();
  void DisplayFinalItem(const ItemInfoSave& stack);

  void OnShow() override;
  void OnHide() override;
  void BackButton() override { Close(); }
  void OnMoneyChange(int64_t newMoney, int64_t oldMoney) override;

  const std::vector<ItemChooseCreate*>& ChooseItems() const { return chooseItems; }
  bool IsChooserOpen(bool isFirst) const { return isFirst ? isSelectOne : isSelectTwo; }

  std::string defaultSprite = "➕";
  std::string chooseBackSprite = "selected";
  std::string defaultBackSprite = "iconTile";
  std::string canBuyColor = "priceDark";
  std::string notBuyColor = "priceShort";

 protected:
  void OnDestroy() override;

 private:
  static ItemsCreatorController& Creator();
  void PopIn(Widget& panel);
  void PopOut(Widget& panel);
  void CloseChooser(bool isFirst);
  void ShowPrice();
  Routine ShowFinal();

  Widget& mainPanel;
  std::vector<Button*> closeButtons;
  Button& createHardButton;
  Button& createAdsButton;
  Button& selectFirstItemButton;
  Button& selectSecondItemButton;
  Image& firstItemImage;
  Image& secondItemImage;
  Label& costUpgrade;
  Widget& panelButton;
  Widget& choosePanel;
  Widget& content;
  /// Says that the open chooser has nothing to offer.
  Widget& emptyText;
  /// The slots' frames: the slot buttons themselves.
  Panel& selectOneImage;
  Panel& selectTwoImage;
  Widget& finalPanel;
  Label& nameFinalItemText;
  Label& topFinalItemText;
  Image& finalItemImage;
  PopupPause pause;
  std::vector<ItemChooseCreate*> chooseItems;
  const InfoCreateItem* currentInfoCreateItem = nullptr;
  bool isSelectOne = false;
  bool isSelectTwo = false;
};

}  // namespace verdantOrb
