/*
 * Keeps the text and the tint of the event chips in step with the number of days passed to them.
 * Both kinds of chip take their tint from the same thresholds, and a press on the full one opens
 * the event's popup.
 */
#include "screens/game/EventInfoUI.h"

#include "core/data/DataManager.h"
#include "game/VerdantGame.h"
#include "screens/events/ScreenInfoEvent.h"
#include "screens/storage/EconomyText.h"

namespace verdantOrb {
Color ChipColors::For(int countDay) const {
  // Zero or less is started, 1 to 4 is near, 5 and more is far.
  if (countDay <= 0) return colorFour;
  return countDay >= 5 ? colorTwo : colorThree;
}

EventInfoUI::EventInfoUI()
    : iconEventImage(node.Find<Image>("iconEventImage")),
      dayText(node.Find<Label>("dayText")),
      infoButton(dynamic_cast<Button&>(node)) {
  infoButton.onClick.DisconnectAll();
  infoButton.onClick.Connect(*this, [this] { ShowInfoEvent(); });
  DataManager::Instance().AddLanguageListener(*this);
}

void EventInfoUI::Init(EventPlayerType type, const std::string& icon, int countDay) {
  eventPlayerType = type;
  iconEventImage.SetIcon(icon);
  UpdateInfo(countDay);
}

void EventInfoUI::UpdateInfo(int countDay) {
  // Kept so that a change of language can write the same count again with the new words.
  currentDay = countDay;
  dayText.SetText(countDay <= 0 ? Localised(keyActivate) : std::to_string(countDay) + Localised(keyDay));
  iconEventImage.tint = colors.For(countDay);
}

void EventInfoUI::OnLanguageChange(TypeLanguageEnum) { UpdateInfo(currentDay); }

void EventInfoUI::ShowInfoEvent() {
  Sounds().Play(buttonClickAudioClip);
  if (VerdantGame::IsAwake())
    ScreenInfoEvent::ShowEvent(VerdantGame::Instance().EventController(), eventPlayerType);
}

void EventInfoUI::OnDestroy() {
  // The data manager may already be gone when the chip is destroyed, hence the check before
  // leaving its list.
  if (DataManager::IsAwake()) DataManager::Instance().RemoveLanguageListener(*this);
}

EventInfoHideUI::EventInfoHideUI() : iconEventImage(node.Find<Image>("iconEventImage")) {}

void EventInfoHideUI::Init(EventPlayerType type, int countDay) {
  eventPlayerType = type;
  UpdateInfo(countDay);
}

}  // namespace verdantOrb
