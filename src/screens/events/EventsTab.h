// What the bottom bar shows of the events: the overlay of the blocked share, and the events tab's pulse
// when an upgrade ends while the events screen is not shown.
#pragma once

#include "core/Common.h"
#include "simulation/events/EventController.h"

namespace verdantOrb {

class ScreenBottomBar;

/// Sits on the bar; it leaves the event controller when destroyed.
class EventsTab : public Component, public IDamageListener {
 public:
  EventsTab(ScreenBottomBar& bar, EventController& controller);

  void OnCountDamageChange(int startDay, int endDay) override;
  void OnCountDamageChange(float countDamage) override;

 protected:
  void OnDestroy() override;

 private:
  ScreenBottomBar& bar;
  Handle<EventController> controller;
};

}  // namespace verdantOrb
