// A short message on the toast overlay: it fades in, stays a moment and fades out, also while the game is
// stopped.
#pragma once

#include <string>

#include "core/Common.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// Sits on the overlay widget, whose transparency it animates, and writes into its label "text".
class CustomToast : public Component {
 public:
  CustomToast();

  /// Starts from transparency 0 again when a toast is still showing.
  void Show(const std::string& message);

  float showTime = 0.8f;
  float animaTime = 0.2f;

 private:
  Widget& canvasGroup;
  Label& text;
};

namespace ToastMessage {

/// On the scene's toast overlay; nothing happens when the scene has none.
void ShowCustom(const std::string& message);

}  // namespace ToastMessage
}  // namespace verdantOrb
