// The quit confirmation. Time stands still while it is up.
#pragma once

#include "core/screens/GUIScreen.h"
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
  /// Going with its scene while it is up, it gives the time back: the next scene would stand still.
  void OnDestroy() override;

 private:
  bool hasStoppedTime = false;
  Button* closeButton;
  Button& yesButton;
  Button& noButton;
};

}  // namespace verdantOrb
