/*
 * Fades one overlay widget in and out, with a scene lookup in front so that callers need no
 * reference to the toast.
 */
#include "core/helpers/CustomToast.h"

#include "engine/scene/SceneTree.h"

namespace verdantOrb {

// The component must sit on a Widget: the reference cast throws std::bad_cast on another kind of
// node.
CustomToast::CustomToast() : canvasGroup(dynamic_cast<Widget&>(node)), text(node.Find<Label>("text")) {
  canvasGroup.alpha = 0;
}

void CustomToast::Show(const std::string& message) {
  canvasGroup.alpha = 0;
  text.SetText(message);
  Reanimate(canvasGroup)
      .To(canvasGroup.alpha, 1, animaTime)
      .Wait(showTime)
      .To(canvasGroup.alpha, 0, animaTime)
      .RealTime();
}

namespace ToastMessage {

void ShowCustom(const std::string& message) {
  static Handle<CustomToast> toast;
  // Searches again whenever the remembered toast is gone.
  if (!toast) toast = Scenes().FindOnly<CustomToast>();
  if (toast) toast->Show(message);
}

}  // namespace ToastMessage
}  // namespace verdantOrb
