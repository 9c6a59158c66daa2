// The general message popup: a title, a sub-title, a text and up to two action buttons.
#pragma once

#include "core/game/GameState.h"
#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// Pauses the game while shown and puts back the state it found.
class ScreenMessage : public GUIScreen {
 public:
  ScreenMessage();

  /// An empty title shows the text of `keyTitleDefault`; an empty sub-title or text hides its panel; a
  /// button is shown only with its callback. Neither button hides the popup.
  void Init(const std::string& title, const std::string& titleMessage, const std::string& message,
            const std::string& nextButtonMessage, Action callNextButton,
            const std::string& nextSecondButtonMessage = {}, Action callNextSecondButton = {},
            Action closeAction = {});
  /// The close button and the back key.
  void ClosePopup();

  /// The info message of a screen: a title, a text, and one button that closes it. Nothing without the popup.
  static void ShowInfo(const std::string& title, const std::string& message, const std::string& closeText);

  void OnShow() override;
  void OnHide() override;
  void EndEffect() override;
  void BackButton() override { ClosePopup(); }

  std::string keyTitleDefault = "information";
  PopupPause pause;

 private:
  Button& closeButton;
  Label& titleText;
  Widget& panelTopMain;
  Label& topMainTitleText;
  Widget& panelDescription;
  Label& descriptionText;
  Widget& panelNextButton;
  Button& nextButton;
  Label& nextButtonText;
  Widget& panelNextSecondButton;
  Button& nextSecondButton;
  Label& nextSecondButtonText;
  Action closeAction;
};

}  // namespace verdantOrb
