/*
 * Types a message into the label from a routine, one code point at a time, so a multi-byte letter
 * is not cut in half. StartPrintText lowers the end flag at once, so the start delay already
 * counts as typing.
 */
#include "screens/bars/PanelNewsMessage.h"

#include "engine/text/RichText.h"

namespace verdantOrb {

PanelNewsMessage::PanelNewsMessage() : messageText(dynamic_cast<Label&>(node)) {}

void PanelNewsMessage::StartPrintText(std::string message) {
  printing.Stop();
  isEndType = false;
  printing = StartRoutine(Print(std::move(message)));
}

void PanelNewsMessage::SetText(std::string message) {
  messageText.SetText(std::move(message));
  isEndType = true;
}

Routine PanelNewsMessage::Print(std::string message) {
  if (startDelay > 0) co_await Seconds(startDelay);
  std::string shown;
  messageText.SetText(shown);
  currentSimbol = 0;
  int letters = 2;
  for (const char32_t code : DecodeUtf8(message)) {
    AppendUtf8(shown, code);
    messageText.SetText(shown);
    // With countPrintSound at 1 the counter goes 0, 1, 0, so letters 1, 3 and 5 tick.
    if (currentSimbol <= 0 && !letterAudioClip.empty()) {
      Sounds().Play(letterAudioClip, 0.5f);
      currentSimbol = countPrintSound;
    } else {
      --currentSimbol;
    }
    pauseTime = Dice().Range(minPause, maxPause) + (code == U'.' ? fullStopPauseTime : 0);
    // Letters go in pairs: of "ab", a waits Seconds(0) and b waits the drawn pause.
    if (--letters > 0) {
      pauseTime = 0;
      co_await Seconds(0);
    } else {
      letters = 2;
      co_await Seconds(pauseTime);
    }
  }
  isEndType = true;
}

}  // namespace verdantOrb
