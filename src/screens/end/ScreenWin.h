// The popup of a won run: the day and the rate reached, the win statistics, and the way back to the menu.
#pragma once

#include "core/screens/GUIScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

class ScreenWin : public GUIScreen {
 public:
  ScreenWin();

  /// Acts once, however often it is asked.
  void ReturnMenu();
  void OnShow() override;
  void EndEffect() override { Sounds().Play(winAudioClip); }
  void BackButton() override { ReturnMenu(); }

  /// Off for a run that had already ended, and been counted, before the program stopped.
  bool countsWin = true;
  std::string keyWinText = "win_text";
  std::string winAudioClip = "win";

 private:
  void CheckAchievementWin();

  Button& menuButton;
  Widget& exitLoadTransform;
  Label& winText;
  bool isLeaving = false;
};

}  // namespace verdantOrb
