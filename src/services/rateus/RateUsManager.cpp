/*
 * Shows the rate-us window, keeps the chosen number of stars and opens the store page when the
 * player rates. Choosing a star updates the rating, and ShowStars derives the lit stars and the
 * rate button from it. Hiding the window resets the rating and gives the pause back.
 */
#include "services/rateus/RateUsManager.h"

#include <fmt/format.h>

#include "core/screens/GUIController.h"
#include "engine/Engine.h"
#include "engine/files/Config.h"
#include "engine/host/Host.h"

namespace verdantOrb {

RateUsManager::RateUsManager()
    : rateButton(Part<Button>("rateButton")),
      closeButton(Part<Button>("closeButton")),
      laterButton(Part<Button>("laterButton")),
      _rateUsData(LoadConfig<RateUsData>("config/rateus.json")) {
  // Only a stored 1 counts as rated.
  PlayerRatedUs = Settings().GetInt(kRatedKey) == 1;
  for (int star = 1; star <= static_cast<int>(starButtons.size()); ++star) {
    Button& button = Part<Button>(fmt::format("stars/star{}", star));
    starButtons[star - 1] = &button;
    // The star is captured by value, so each button keeps its own number from 1 to 5.
    button.onClick.Connect(*this, [this, star] { ChooseStars(star); });
  }
  rateButton.onClick.Connect(*this, [this] { Rate(); });
  closeButton.onClick.Connect(*this, [this] { Close(); });
  laterButton.onClick.Connect(*this, [this] { Close(); });
  ShowStars();
}

void RateUsManager::ShowRateUsWindows(StateGameEnum stateGame) {
  // Recorded before the checks, so it changes even when no window can be shown.
  lastStateGame = stateGame;
  if (!GUIController::IsAwake()) return;
  GUIController& screens = GUIController::Instance();
  auto* window = screens.FoundScreen<RateUsManager>();
  if (!window) return screens.ShowScreen<RateUsManager>(false);  // the warning
  // Held at once, before the popup whose closing asked for the window gives its own hold back.
  window->pause.Hold();
  screens.ShowScreen(*window, false);
  window->overlay.Open();
}

void RateUsManager::OnShow() { Sounds().Play(openScreenAudioClip); }

// Each showing starts with no star chosen; OnShow comes a frame late, after a star may have been chosen.
void RateUsManager::OnHide() {
  overlay.Close();
  rating = 0;
  ShowStars();
  pause.Release();
}

void RateUsManager::ChooseStars(int stars) {
  rating = std::clamp(stars, 1, static_cast<int>(starButtons.size()));
  PlayClick();
  ShowStars();
}

void RateUsManager::ShowStars() {
  for (int star = 1; star <= static_cast<int>(starButtons.size()); ++star) {
    // With a rating of 3, stars 1 to 3 are lit and 4 and 5 are dark; with 0 all are dark and the
    // rate button is disabled.
    starButtons[star - 1]->Find("lit").SetActive(star <= rating);
  }
  rateButton.interactable = rating > 0;
}

void RateUsManager::Rate() {
  // Rate is public, so it checks for a star itself and doesn't rely on the disabled button.
  if (rating == 0) return;
  PlayClick();
  std::string page = _rateUsData.GetStorePage();
  // Only the first "{0}" is replaced, by its three characters; a page without it is opened as it
  // stands.
  if (const size_t at = page.find("{0}"); at != std::string::npos)
    page.replace(at, 3, _rateUsData.GetAndroidBunlde());
  OpenLink(page);
  GUIController::Instance().HideScreen(*this);
  PlayerRatedUs = true;
  Settings().SetInt(kRatedKey, 1);
  // The flag goes to the store at once, as the player has just been sent to another page.
  Settings().Flush();
}

void RateUsManager::Close() {
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

}  // namespace verdantOrb
