// An item's popup: its texts, and the sale of a chosen number of its pieces for money.
#pragma once

#include "core/data/PlayerData.h"
#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "economy/items/ItemConfigs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace verdantOrb {

class ScreenInfoItem : public GUIScreen {
 public:
  ScreenInfoItem();

  void Init(const ItemBasicConfig& config, Live<ItemInfoSave> stack);
  void UpdateInfo();
  void ChangeCountSell(int delta);
  void ChangeSlider(float value);
  /// Sells the chosen pieces once; a piece in force is never sold.
  void SellItem();
  void ClosePopup();

  void OnShow() override;
  void OnHide() override;
  void EndEffect() override { Sounds().Play(openScreenAudioClip); }
  void BackButton() override { ClosePopup(); }

  int CountSell() const { return countSell; }
  int CountItems() const { return countItems; }

 private:
  PopupPause pause;
  void UpdateDataSlider();
  void UpdateInfoSell();
  int UnitPrice() const;

  Button& closeButton;
  Button& sellButton;
  Button& addItem;
  Button& removeItem;
  Slider& itemsSlider;
  Image& iconImage;
  Label& nameItemText;
  Label& topItemText;
  Label& countItemText;
  Label& descrText;
  Label& helperText;
  Label& countText;
  Label& priceText;
  const ItemBasicConfig* curConfig = nullptr;
  Live<ItemInfoSave> curInfoSave;
  int countItems = 0;
  int countSell = 0;
};

}  // namespace verdantOrb
