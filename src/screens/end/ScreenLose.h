// The popup of a lost run: back to the menu, or the same mode again.
#pragma once

#include <vector>

#include "core/screens/GUIScreen.h"
#include "engine/ui/Button.h"
#include "screens/menu/SelectModeButton.h"

namespace verdantOrb {

class ScreenLose : public GUIScreen {
 public:
  ScreenLose();

  /// Each acts once, and neither after the other.
  void ReturnMenu();
  void RestartGame(ModeGame mode);
  void EndEffect() override { Sounds().Play(failMusicAudioClip); }
  void BackButton() override { ReturnMenu(); }

  std::string failMusicAudioClip = "lose";

 protected:
  void OnDestroy() override;

 private:
  /// False once the run is being left.
  bool BeginLeaving();

  Button& menuButton;
  std::vector<SelectModeButton*> restartButtons;
  Widget& exitLoadTransform;
  bool isLeaving = false;
};

}  // namespace verdantOrb
