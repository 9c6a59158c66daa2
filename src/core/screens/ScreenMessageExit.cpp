/*
 * Asks whether to quit, and stops the time only once the dialog has fully appeared.
 */
#include "core/screens/ScreenMessageExit.h"

#include "core/screens/GUIController.h"
#include "engine/Engine.h"

namespace verdantOrb {

// The close button is optional and stays null when the layout has none; the other two must exist.
ScreenMessageExit::ScreenMessageExit()
    : closeButton(dynamic_cast<Button*>(Root().TryFind("closeButton"))),
      yesButton(Part<Button>("yesButton")),
      noButton(Part<Button>("noButton")) {
  yesButton.onClick.Connect(*this, [this] { ExitGame(); });
  noButton.onClick.Connect(*this, [this] { ClosePopup(); });
  if (closeButton) closeButton->onClick.Connect(*this, [this] { ClosePopup(); });
}

void ScreenMessageExit::ExitGame() { Engine::Current().Quit(); }

void ScreenMessageExit::ClosePopup() {
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

void ScreenMessageExit::EndEffect() {
  Sounds().Play(openScreenAudioClip);
  // The appear effect runs on the game's clock, so an earlier hold would freeze it half way.
  timeStop.Hold();
}

void ScreenMessageExit::OnHide() { timeStop.Release(); }

}  // namespace verdantOrb
