/*
 * Passes the event controller's damage changes on to the bottom bar, and shows or hides the gun's
 * laser as the events button is selected or left.
 */
#include "screens/events/EventsTab.h"

#include "game/VerdantGame.h"
#include "screens/bars/ScreenBottomBar.h"

namespace verdantOrb {

EventsTab::EventsTab(ScreenBottomBar& bar, EventController& controller) : bar(bar), controller(controller) {
  controller.AddDamageListener(*this);
  controller.onUpgradeFinished.Connect(*this, [this](EventPlayerType) {
    if (auto* tab = this->bar.FoundButton<ButtonEvents>()) tab->EffectAnimation();
  });
}

void EventsTab::OnCountDamageChange(int startDay, int endDay) { bar.OnCountDamageChange(startDay, endDay); }

void EventsTab::OnCountDamageChange(float countDamage) { bar.OnCountDamageChange(countDamage); }

void EventsTab::OnDestroy() {
  // The controller may be destroyed first; the handle then tests false and there is no list to
  // leave.
  if (controller) controller->RemoveDamageListener(*this);
}

// The shooter mode is set before the laser is shown. Without a running game only the ordinary
// click happens.
void ButtonEvents::Click() {
  if (VerdantGame::IsAwake()) {
    VerdantGame& game = VerdantGame::Instance();
    game.ShooterMode = ShooterMode::LaserShoot;
    game.GunController().DisplayLaser();
  }
  ButtonBar::Click();
}

void ButtonEvents::DeactivateButton() {
  ButtonBar::DeactivateButton();
  if (VerdantGame::IsAwake()) VerdantGame::Instance().GunController().HideLaser();
}

}  // namespace verdantOrb
