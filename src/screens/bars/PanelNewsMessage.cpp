#include "screens/bars/PanelNewsMessage.h"

#include "engine/text/RichText.h"

namespace verdantOrb {
namespace {

void AppendUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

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
    if (currentSimbol <= 0 && !letterAudioClip.empty()) {
      Sounds().Play(letterAudioClip, 0.5f);
      currentSimbol = countPrintSound;
    } else {
      --currentSimbol;
    }
    pauseTime = Dice().Range(minPause, maxPause) + (code == U'.' ? fullStopPauseTime : 0);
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
