// One stored stack on the storage screen: its name, level and count, and whether it is blocked, in force
// with its progress in days, or ready to be started.
#pragma once

#include "core/data/PlayerData.h"
#include "core/localization/ILanguageListener.h"
#include "economy/items/ItemsController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace verdantOrb {

/// Sits on the row's root, made from "components/ItemRow".
class ItemButton : public Component, public IButtonItem, public ILanguageListener {
 public:
  // The controller is kept by reference and must outlive the row's use of it.
  explicit ItemButton(ItemsController& controller);

  // Must run before the row can show anything: it binds the stack, fills the row and registers it
  // as a listener.
  void Init(Live<ItemInfoSave> stack);
  // Reads the count again from the bound stack, or shows zero when there is none; the block and
  // start states are not touched.
  void UpdateInfoItem();
  void DisplayInfo();
  void StartItem();

  void OnUpdateTimer(ItemsTypeEnum type, int level,
                     const std::optional<ItemDisplayProgress>& progress) override;
  void OnUpdateDay(ItemsTypeEnum type, int level,
                   const std::optional<ItemDisplayProgress>& progress) override;
  void OnActivate(ItemsTypeEnum type, int level, EventPlayerType eventType) override;
  void OnDeactivate(ItemsTypeEnum type, int level, EventPlayerType eventType) override;
  void CheckCanUse() override;
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;

  const ItemBasicConfig* GetConfig() const { return curConfig; }
  // None stands for a row whose item has no configuration.
  ItemsTypeEnum TypeItem() const { return curConfig ? curConfig->type : ItemsTypeEnum::None; }
  EventPlayerType EventType() const { return curInfoSave ? curInfoSave->eventType : EventPlayerType::None; }
  int GetLevel() const { return curLvl; }
  const Live<ItemInfoSave>& Stack() const { return curInfoSave; }

  std::string buttonClickAudioClip = "click";

 protected:
  void OnDestroy() override;

 private:
  void SetBaseParameters();
  void SetSpecificParameters();
  void CheckBlock();
  void CheckActivate();
  void CheckStart();

  ItemsController& controller;
  Button& infoButton;
  Label& nameItemText;
  Label& topText;
  Label& countText;
  Image& iconImage;
  Widget& blockPanel;
  Label& messageBlockText;
  Widget& startPanel;
  Label& messageStartText;
  Button& startButton;
  Widget& activePanel;
  Slider& activeSlider;
  Label& activeSliderText;
  // Null before Init and for an item the controller does not know.
  const ItemBasicConfig* curConfig = nullptr;
  Live<ItemInfoSave> curInfoSave;
  // Copied from the stack in Init and compared with the level in every callback.
  int curLvl = 0;
  int countItems = 0;
  bool isBlock = false;
  // Never true together with isBlock once the checks have run; the start panel shows only when
  // both are false.
  bool isActive = false;
  // Holds the key and not the finished text, so that a language change can translate it again.
  std::string keyMessageBlock;
};

}  // namespace verdantOrb
