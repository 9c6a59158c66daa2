// The rate-us window: five stars, a rate button that opens the store page, and close buttons. The game
// enters it only through ShowRateUsWindows, which pauses the game and later gives back the state it names.
#pragma once

#include <array>

#include "core/game/GameState.h"
#include "core/screens/GUIScreen.h"
#include "core/screens/Overlay.h"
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
};

}  // namespace verdantOrb
