/*
 * One popup serves many messages: Init fills it and replaces all that the last message left, and
 * only then is it shown. The base class calls OnShow a frame after the show and OnHide at the
 * hide, and these take and release the pause. The close button and the back key both end in
 * ClosePopup, while the action buttons run just the callbacks they were given.
 */
#include "core/screens/ScreenMessage.h"

#include "core/game/GameManager.h"
#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/PopupPacing.h"

namespace verdantOrb {

ScreenMessage::ScreenMessage()
    : closeButton(Part<Button>("closeButton")),
      titleText(Part<Label>("titleText")),
      panelTopMain(Part("panelTopMain")),
      topMainTitleText(Part<Label>("topMainTitleText")),
      panelDescription(Part("panelDescription")),
      descriptionText(Part<Label>("descriptionText")),
      panelNextButton(Part("panelNextButton")),
      nextButton(Part<Button>("nextButton")),
      nextButtonText(Part<Label>("nextButtonText")),
      panelNextSecondButton(Part("panelNextSecondButton")),
      nextSecondButton(Part<Button>("nextSecondButton")),
      nextSecondButtonText(Part<Label>("nextSecondButtonText")) {
  closeButton.onClick.Connect(*this, [this] { ClosePopup(); });
}

void ScreenMessage::Init(const std::string& title, const std::string& titleMessage,
                         const std::string& message, const std::string& nextButtonMessage,
                         Action callNextButton, const std::string& nextSecondButtonMessage,
                         Action callNextSecondButton, Action closeAction) {
  titleText.SetText(title.empty() ? QTools::QLocalizationManager::Instance().GetLocalText(keyTitleDefault)
                                  : title);
  topMainTitleText.SetText(titleMessage);
  panelTopMain.SetActive(!titleMessage.empty());
  descriptionText.SetText(message);
  panelDescription.SetActive(!message.empty());

  // The buttons outlive a message, so without this a press would also run the callbacks of earlier
  // ones.
  nextButton.onClick.DisconnectAll();
  nextSecondButton.onClick.DisconnectAll();
  nextButtonText.SetText(nextButtonMessage);
  // The callback is tested before it is moved into the handler below, as a moved-from one no
  // longer tells whether it was set.
  panelNextButton.SetActive(static_cast<bool>(callNextButton));
  if (callNextButton) {
    nextButton.onClick.Connect(*this, [call = std::move(callNextButton)] {
      onPopupClosed();
      call();
    });
  }
  nextSecondButtonText.SetText(nextSecondButtonMessage);
  panelNextSecondButton.SetActive(static_cast<bool>(callNextSecondButton));
  if (callNextSecondButton) nextSecondButton.onClick.Connect(*this, std::move(callNextSecondButton));
  this->closeAction = std::move(closeAction);
}

void ScreenMessage::ShowInfo(const std::string& title, const std::string& message,
                             const std::string& closeText) {
  GUIController& screens = GUIController::Instance();
  auto* popup = screens.FoundScreen<ScreenMessage>();
  if (!popup) return;
  // The empty sub-title hides its panel, and the omitted arguments hide the second button and
  // clear an earlier close action. Init's buttons do not hide the popup, so the callback does.
  popup->Init(title, {}, message, closeText, [] { GUIController::Instance().HideScreen<ScreenMessage>(); });
  screens.ShowScreen(*popup, false);
}

void ScreenMessage::ClosePopup() {
  onPopupClosed();
  PlayClick();
  // A copy: the action may fill the popup anew.
  if (const Action close = closeAction) close();
  GUIController::Instance().HideScreen<ScreenMessage>();
}

void ScreenMessage::OnShow() { pause.Hold(); }

// Also called when the popup is hidden before its OnShow ran; nothing is held then, and Release
// does nothing.
void ScreenMessage::OnHide() { pause.Release(); }

// Heard only with an appear effect that reports its end, so not with `None`.
void ScreenMessage::EndEffect() { Sounds().Play(openScreenAudioClip); }

}  // namespace verdantOrb
