// The event chips of the game screen: the full one with the days until the event starts, and the collapsed
// one with its icon only. Both are tinted by how near the start is.
#pragma once

#include "core/Common.h"
#include "core/data/GameEnums.h"
#include "core/localization/ILanguageListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// The icon's colour for the days until the start: far, near, and started.
struct ChipColors {
  Color colorTwo{0.56f, 0.65f, 0.78f, 1};
  Color colorThree{1, 0.90f, 0.62f, 1};
  Color colorFour{1, 1, 1, 1};

  Color For(int countDay) const;
};

/// Sits on the chip's button.
class EventInfoUI : public Component, public ILanguageListener {
 public:
  EventInfoUI();

  void Init(EventPlayerType type, const std::string& icon, int countDay);
  void UpdateInfo(int countDay);
  void SetColor(Color color) { iconEventImage.tint = color; }
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;

  EventPlayerType CurrentEventPlayerType() const { return eventPlayerType; }

  /// Shown once the event has started.
  std::string keyActivate = "event_chip_active";
  /// The unit after the days to go.
  std::string keyDay = "day_low";
  ChipColors colors;
  std::string buttonClickAudioClip = "click";

 protected:
  void OnDestroy() override;

 private:
  void ShowInfoEvent();

  Image& iconEventImage;
  Label& dayText;
  Button& infoButton;
  EventPlayerType eventPlayerType = EventPlayerType::None;
  int currentDay = 0;
};

class EventInfoHideUI : public Component {
 public:
  EventInfoHideUI();

  /// The icon is the caller's to set.
  void Init(EventPlayerType type, int countDay);
  void UpdateInfo(int countDay) { iconEventImage.tint = colors.For(countDay); }
  void SetColor(Color color) { iconEventImage.tint = color; }

  EventPlayerType CurrentEventPlayerType() const { return eventPlayerType; }
  Image& Icon() const { return iconEventImage; }

  ChipColors colors;

 private:
  Image& iconEventImage;
  EventPlayerType eventPlayerType = EventPlayerType::None;
};

}  // namespace verdantOrb
