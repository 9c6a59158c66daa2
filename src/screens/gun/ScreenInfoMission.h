// The popup that tells how many people are left until the planet is lost; the game waits while it is shown.
#pragma once

#include "core/game/GameState.h"
#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

class ScreenInfoMission : public GUIScreen {
 public:
  ScreenInfoMission();

  void ClosePopup();
  /// Millions of people between the main value and the lose threshold, to the nearest multiple of 2.
  static int PeopleLeft(float loseParameter, float mainParameter);

  void OnShow() override;
  void OnHide() override;
  void EndEffect() override { Sounds().Play(openScreenAudioClip); }
  void BackButton() override { ClosePopup(); }

  std::string keyInfoDefeat = "people_end_game";
  PopupPause pause;

 private:
  Button& closeButton;
  Button& closeSecondButton;
  Label& descriptionPeopleText;
};

}  // namespace verdantOrb
