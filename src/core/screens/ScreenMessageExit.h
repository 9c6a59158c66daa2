// The quit confirmation. Time stands still while it is up.
#pragma once

#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "engine/ui/Button.h"

namespace verdantOrb {

class ScreenMessageExit : public GUIScreen {
 public:
  ScreenMessageExit();

  /// Quits the application.
  void ExitGame();
  void ClosePopup();

  void EndEffect() override;
  void OnHide() override;
  void BackButton() override { ClosePopup(); }

 private:
  /// From the end of the appear effect to the hide; going with its scene, it gives the time back.
  PopupPause timeStop{PopupPause::Kind::Time};
  Button* closeButton;
  Button& yesButton;
  Button& noButton;
};

}  // namespace verdantOrb
