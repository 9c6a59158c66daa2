/*
 * Passes what items switch on and off to the planet, the gun and the event controller, and keeps
 * no state of its own beyond the planet pointer, which may be null.
 */
#include "game/ItemEffects.h"

#include "planet/view/Planet3D.h"
#include "planet/weapons/GunController.h"
#include "simulation/events/EventController.h"

namespace verdantOrb {

void ItemEffects::BlockShield(bool isBlock) {
  // Without a planet the request is dropped, not kept for one set later.
  if (planet) planet->BlockShield(isBlock);
}

void ItemEffects::BlockRocket(bool isBlock) {
  if (planet) planet->BlockRocket(isBlock);
}

void ItemEffects::UnlimitedShoot(bool isUnlimited) { gun.UnlimitedShoot(isUnlimited); }

bool ItemEffects::HasEventLevel(EventPlayerType eventType) {
  return events.GetInfoLevelEvent(eventType) != nullptr;
}

bool ItemEffects::IsActiveEvent(EventPlayerType eventType) { return events.IsActiveEvent(eventType); }

void ItemEffects::ActivateEvent(EventPlayerType eventType, int level) {
  events.ActivateEvent(eventType, level);
}

}  // namespace verdantOrb
