// The popup that explains one player event: its name, what it does, its icon, whether it is running or when
// it starts, and the badges of the bought bonuses that strengthen and stretch it.
#pragma once

#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/bars/InfoBonusEvent.h"
#include "simulation/events/EventController.h"

namespace verdantOrb {

class ScreenInfoEvent : public GUIScreen {
 public:
  ScreenInfoEvent();

  /// Fills the popup for the event from the catalogue, a missing text by the type's name or the key, and
  /// shows it.
  static void ShowEvent(const EventController& events, EventPlayerType type);

  void Init(const std::string& title, const std::string& message, const std::string& icon,
            EventPlayerType type);
  void ClosePopup();
  void SetColor(Color color) { statusText.SetColor(color); }

  void OnShow() override;
  void OnHide() override { pause.Release(); }
  void EndEffect() override { Sounds().Play(openScreenAudioClip); }
  void BackButton() override { ClosePopup(); }

  std::string keyActivate = "event_status_active";
  std::string keyNonActivate = "event_status_idle";
  std::string keyStarting = "event_status_starting";
  std::string keyDay = "day_low";
  Color colorNonActivity{0.56f, 0.65f, 0.78f, 1};
  Color colorStarting{0.38f, 0.78f, 1, 1};
  Color colorStartingSecond{1, 0.76f, 0.28f, 1};
  Color colorActivity{0.24f, 0.86f, 0.52f, 1};

  PopupPause pause;

 private:
  void UpdateStatus();

  Button& closeButton;
  Button& closeSecondButton;
  Label& titleText;
  Label& descriptionText;
  Label& statusText;
  Image& iconImage;
  Widget& bonuses;
  InfoBonusEvent infoBonusOne;
  InfoBonusEvent infoBonusTwo;
  EventPlayerType currentEventPlayerType = EventPlayerType::None;
};

}  // namespace verdantOrb
