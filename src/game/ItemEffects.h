// What the items switch on and off beyond the ecology model, reached through the game root: the planet's
// shield and rocket launches, the gun's unlimited shooting and the player events.
#pragma once

#include "economy/items/IItemEffects.h"

namespace verdantOrb {

class Planet3D;
class GunController;
class EventController;

class ItemEffects : public IItemEffects {
 public:
  ItemEffects(GunController& gun, EventController& events) : gun(gun), events(events) {}

  void SetPlanet(Planet3D* newPlanet) { planet = newPlanet; }

  void BlockShield(bool isBlock) override;
  void BlockRocket(bool isBlock) override;
  void UnlimitedShoot(bool isUnlimited) override;
  bool HasEventLevel(EventPlayerType eventType) override;
  bool IsActiveEvent(EventPlayerType eventType) override;
  void ActivateEvent(EventPlayerType eventType, int level) override;

 private:
  Planet3D* planet = nullptr;
  GunController& gun;
  EventController& events;
};

}  // namespace verdantOrb
