// The news ticker: types its message a letter at a time, with a soft tick now and then.
#pragma once

#include "core/Common.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// Sits on the ticker's label.
class PanelNewsMessage : public Component {
 public:
  PanelNewsMessage();

  /// Stops a typing under way and types the message after `startDelay` seconds of game time.
  void StartPrintText(std::string message);
  /// Shows the whole message at once; a typing under way goes on.
  void SetText(std::string message);
  void Display(bool isShown) { messageText.SetActive(isShown); }
  bool IsEndType() const { return isEndType; }

  float minPause = 0.01f;
  float maxPause = 0.1f;
  float fullStopPauseTime = 1;
  float startDelay = 1;
  int countPrintSound = 1;
  std::string letterAudioClip = "letter";

 private:
  Routine Print(std::string message);

  Label& messageText;
  int currentSimbol = 0;
  float pauseTime = 0;
  RoutineHandle printing;
  bool isEndType = true;
};

}  // namespace verdantOrb
