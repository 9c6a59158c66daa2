// One of the four box slots on the storage screen: empty, counting down, or ready to open with a tap.
#pragma once

#include "core/Common.h"
#include "economy/boxes/BoxController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// Sits on the slot's root, made from "components/LootBoxSlot".
class LootBoxButton : public Component, public IBox {
 public:
  LootBoxButton(BoxController& controller, int idBox);

  void Init();
  bool UpdateInfo() override;
  void Open(int id) override;
  void NewBox(int id) override;
  void Click();

  int IdBox() const { return idBox; }

  std::string buttonClickAudioClip = "click";
  std::string defaultBackSprite = "boxSlot";
  std::string openBackSprite = "boxSlotReady";

 protected:
  void OnDestroy() override;

 private:
  BoxController& controller;
  int idBox;
  Button& openButton;
  Image& imageBox;
  Widget& openTransform;
  Widget& timerTransform;
  Label& sliderText;
  Widget& emptyTransform;
  Live<BoxData> boxData;
  bool isNeedOpen = false;
  bool isSendAnim = false;
};

}  // namespace verdantOrb
