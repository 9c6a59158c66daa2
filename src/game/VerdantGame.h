// The root of the game scene: it holds the scene's controllers and wires them up when the scene starts.
#pragma once

#include "core/game/IGame.h"
#include "core/helpers/Singleton.h"
#include "services/ads/AdsPacing.h"

namespace verdantOrb {

class VerdantGame : public Singleton<VerdantGame>, public IGame {
 public:
  VerdantGame();

  /// Wires the scene's controllers in their fixed order, then the screens.
  void StartGame() override;
  /// The pacing hook of every closing popup.
  void Ads();
  void UpdateCountAds() { adsPacing.UpdateCountAds(); }
  /// Opens the rate-us window for the state `Game`.
  void DisplayPopup();
  /// The device's review flow, or the rate-us window where it fails.
  void ShowRateUsGoogle();

  AdsPacing adsPacing;

 protected:
  void OnDestroy() override;
};

}  // namespace verdantOrb
