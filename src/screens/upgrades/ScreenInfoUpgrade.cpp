/*
 * Fills the explaining popup from a row's texts and icon, and closes it the same way from both
 * buttons and the back button. The game pause is held from showing to hiding, so closing must go
 * through HideScreen.
 */
#include "screens/upgrades/ScreenInfoUpgrade.h"

#include "core/screens/GUIController.h"
#include "core/screens/PopupPacing.h"

namespace verdantOrb {

ScreenInfoUpgrade::ScreenInfoUpgrade()
    : closeButton(Part<Button>("closeButton")),
      closeSecondButton(Part<Button>("closeSecondButton")),
      titleText(Part<Label>("titleText")),
      levelText(Part<Label>("levelText")),
      iconImage(Part<Image>("iconImage")),
      descriptionText(Part<Label>("descriptionText")) {
  for (Button* button : {&closeButton, &closeSecondButton}) {
    // Handlers left on the button are dropped first, so one click closes the popup once.
    button->onClick.DisconnectAll();
    button->onClick.Connect(*this, [this] { ClosePopup(); });
  }
}

void ScreenInfoUpgrade::Init(const std::string& title, const std::string& message, const Image& icon,
                             const std::string& level) {
  titleText.SetText(title);
  descriptionText.SetText(message);
  levelText.SetText(level);
  iconImage.SetIcon(icon.Icon());
  // A row that shows only a symbol has an empty picture, and then no picture is set.
  if (!icon.Picture().empty()) iconImage.SetPicture(icon.Picture());
}

void ScreenInfoUpgrade::ClosePopup() {
  onPopupClosed();
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

void ScreenInfoUpgrade::OnShow() { pause.Hold(); }

}  // namespace verdantOrb
