// A counting box slot: what the box may hold, its countdown, opening now for crystals or an hour sooner for
// a video; once ready, opening it.
#pragma once

#include <vector>

#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "economy/boxes/BoxController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/upgrades/PriceTag.h"

namespace verdantOrb {

// Only pointers to this type are held below, so a forward declaration is enough here; code that
// uses the rewards needs the full definition.
class LootBoxRewardUI;

class ScreenInfoBox : public GUIScreen, public IBox {
 public:
  ScreenInfoBox();

  void Init(int id);
  bool UpdateInfo() override;
  // An empty override: a call through a base class has no effect here.
  void Open(int) override {}
  void NewBox(int id) override;

  void OpenForVideo();
  void OpenNow();
  void OpenReady();
  void ClosePopup();

  void OnShow() override;
  void OnHide() override;
  void EndEffect() override { Sounds().Play(openScreenAudioClip); }
  void BackButton() override { ClosePopup(); }

  int CostOpen() const { return costOpen; }

  std::string keyPieces = "Pieces";
  PriceLooks looks{.canBuyTransformColor = "crystal"};

 private:
  PopupPause pause;
  void Unregister();

  // These references are bound at construction and cannot be rebound, so the layout's widgets must
  // outlive their use here.
  Button& closeButton;
  Button& closeSecondButton;
  Image& iconImage;
  Label& titleText;
  Label& descriptionText;
  Widget& panelOpen;
  Button& openButton;
  Widget& timerTransform;
  Label& sliderText;
  Button& openFreeButton;
  Button& openNowButton;
  Label& costOpenText;
  // Plain pointers in both vectors: clearing or destroying them deletes none of the widgets or
  // rewards.
  std::vector<Widget*> rewardRows;
  std::vector<LootBoxRewardUI*> rewards;
  Live<BoxData> boxData;
  int costOpen = 0;
  int idBox = -1;
  bool isNeedOpen = false;
  bool isRegistered = false;
};

}  // namespace verdantOrb
