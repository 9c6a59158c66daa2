// The daily-bonus popup: the seven days of the cycle, and the claim of the one due. Closing it in any way
// while a bonus is due claims that bonus.
#pragma once

#include <vector>

#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "engine/ui/Button.h"

namespace verdantOrb {

class ItemDailyReward;

class ScreenDailyBonus : public GUIScreen {
 public:
  ScreenDailyBonus();

  /// Claims the due bonus, if any, and hides the popup.
  void ClosePopup();

  void OnShow() override;
  void OnHide() override { pause.Release(); }
  void EndEffect() override { Sounds().Play(openScreenAudioClip); }
  void BackButton() override { ClosePopup(); }

  const std::vector<ItemDailyReward*>& Items() const { return items; }

  /// The amount of a currency or of spins; boxes and items show their names.
  std::string keyCount = "amount";
  std::string buttonClickGetAudioClip = "reward";

 private:
  void FillTiles();

  Button* closeButton;
  Button* closeSecondButton;
  Button& getButton;
  std::vector<ItemDailyReward*> items;
  PopupPause pause;
};

}  // namespace verdantOrb
