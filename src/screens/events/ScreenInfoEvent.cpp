/*
 * Turns an event's catalogue entry and stored record into a filled popup. ShowEvent resolves the
 * texts and their fallbacks, Init writes them and works out the status line and the badges, and
 * after that the screen is shown. The status is worked out once per Init from the record and the
 * last day, so a popup left open doesn't follow later changes by itself.
 */
#include "screens/events/ScreenInfoEvent.h"

#include "core/data/DataManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/PopupPacing.h"
#include "screens/storage/EconomyText.h"

namespace verdantOrb {
namespace {

InfoBonusEvent BadgeOf(Widget& badge, BonusStaticType type) {
  // The last member is null when the badge's widget is not a button.
  return {&badge, type, &badge.Find<Image>("icon"), &badge.Find<Label>("title"),
          dynamic_cast<Button*>(&badge)};
}

}  // namespace

ScreenInfoEvent::ScreenInfoEvent()
    : closeButton(Part<Button>("closeButton")),
      closeSecondButton(Part<Button>("closeSecondButton")),
      titleText(Part<Label>("titleText")),
      descriptionText(Part<Label>("descriptionText")),
      statusText(Part<Label>("statusText")),
      iconImage(Part<Image>("iconImage")),
      bonuses(Part("bonuses")),
      infoBonusOne(BadgeOf(Part("infoBonusOne"), BonusStaticType::EventDamage)),
      infoBonusTwo(BadgeOf(Part("infoBonusTwo"), BonusStaticType::EventDurations)) {
  for (Button* button : {&closeButton, &closeSecondButton}) {
    // Handlers connected earlier are dropped first, so that one press closes the popup once.
    button->onClick.DisconnectAll();
    button->onClick.Connect(*this, [this] { ClosePopup(); });
  }
}

void ScreenInfoEvent::ShowEvent(const EventController& events, EventPlayerType type) {
  auto* popup = GUIController::Instance().FoundScreen<ScreenInfoEvent>();
  if (!popup) return Log::Warning("Screen verdantOrb::ScreenInfoEvent not found!");
  const std::string title = Localised(events.GetNameEvent(type));
  const std::string key = events.GetDescriptionEvent(type);
  const std::string message = Localised(key);
  popup->Init(title.empty() ? NameOf(type) : title, message.empty() ? key : message, events.GetIcon(type),
              type);
  GUIController::Instance().ShowScreen(*popup, false);
}

void ScreenInfoEvent::Init(const std::string& title, const std::string& message, const std::string& icon,
                           EventPlayerType type) {
  titleText.SetText(title);
  descriptionText.SetText(message);
  iconImage.SetIcon(icon);
  currentEventPlayerType = type;
  UpdateStatus();
  infoBonusOne.CheckInfo();
  infoBonusTwo.CheckInfo();
  // The row of badges takes room only when a bonus is owned.
  bonuses.SetActive(infoBonusOne.panel->IsActiveSelf() || infoBonusTwo.panel->IsActiveSelf());
}

void ScreenInfoEvent::UpdateStatus() {
  auto& store = DataManager::Instance();
  const auto record = store.GetInfoActivateEvent(currentEventPlayerType);
  // A start on day 40 with the last day at 37 gives 3 days to go; from day 40 on the result is
  // zero or less and the event reads as running.
  const int days = record->StartDayId - store.LastDay();
  // Tested before the days, or an idle event whose start day has passed would read as running.
  // Either flag alone is enough to go on to the days.
  if (!record->IsActivate && !record->UserActivate) {
    statusText.SetText(Localised(keyNonActivate));
    SetColor(colorNonActivity);
  } else if (days <= 0) {
    statusText.SetText(Localised(keyActivate));
    SetColor(colorActivity);
  } else {
    statusText.SetText(fmt::format("{0} ({1}{2})", Localised(keyStarting), days, Localised(keyDay)));
    // Ten days or more take the far colour, nine down to one the near one.
    SetColor(days >= 10 ? colorStarting : colorStartingSecond);
  }
}

void ScreenInfoEvent::OnShow() { pause.Hold(); }

void ScreenInfoEvent::ClosePopup() {
  onPopupClosed();
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

}  // namespace verdantOrb
