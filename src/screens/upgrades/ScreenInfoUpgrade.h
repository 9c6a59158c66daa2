// The popup that explains one modificator: its name, level, icon and what it does.
#pragma once

#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

class ScreenInfoUpgrade : public GUIScreen {
 public:
  ScreenInfoUpgrade();

  /// The icon is copied from the row's.
  void Init(const std::string& title, const std::string& message, const Image& icon,
            const std::string& level);
  void ClosePopup();

  void OnShow() override;
  void OnHide() override { pause.Release(); }
  void EndEffect() override { Sounds().Play(openScreenAudioClip); }
  void BackButton() override { ClosePopup(); }

  PopupPause pause;

 private:
  Button& closeButton;
  Button& closeSecondButton;
  Label& titleText;
  Label& levelText;
  Image& iconImage;
  Label& descriptionText;
};

}  // namespace verdantOrb
