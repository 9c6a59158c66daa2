// The rate-us window: five stars, a rate button that opens the store page, and close buttons. The game
// enters it only through ShowRateUsWindows, which pauses the game with the other popups' shared pause: the
// state the first of them found comes back when the last one closes, this window or the popup under it.
#pragma once

#include <array>

#include "core/game/GameState.h"
#include "core/screens/GUIScreen.h"
#include "core/screens/Overlay.h"
#include "core/screens/PopupPause.h"
#include "engine/ui/Button.h"
#include "services/rateus/RateUsData.h"

namespace verdantOrb {

class RateUsManager : public GUIScreen {
 public:
  static constexpr std::string_view kRatedKey = "rateUs";

  RateUsManager();

  static void ShowRateUsWindows(StateGameEnum stateGame);

  /// 1 to 5; 0 before a star is chosen.
  void ChooseStars(int stars);
  void Rate();
  void Close();
  int Rating() const { return rating; }

  void OnShow() override;
  void OnHide() override;
  void BackButton() override { Close(); }

  /// The state the caller names: `Game` from the game's pacing, `Pause` from the settings, which is what the
  /// shared pause gives back when the window and the popups under it close.
  static inline StateGameEnum lastStateGame = StateGameEnum::Game;
  /// The player has rated; kept in the settings store as "rateUs" = 1.
  static inline bool PlayerRatedUs = false;

 private:
  void ShowStars();

  /// From the show to the hide: over every screen and tip, the back key closes it.
  Overlay overlay{[this] { Close(); }, false};

  std::array<Button*, 5> starButtons{};
  Button& rateButton;
  Button& closeButton;
  Button& laterButton;
  RateUsData _rateUsData;
  int rating = 0;
  PopupPause pause;
};

}  // namespace verdantOrb
