// What items switch on and off beyond the ecology model: the planet's defences, the gun and the player
// events. The game root lends an implementation; without one these items cannot be started.
#pragma once

#include "core/data/GameEnums.h"
#include "engine/base/Signal.h"

namespace verdantOrb {

class IItemEffects : public engine::Listener {
 public:
  virtual void BlockShield(bool isBlock) = 0;
  virtual void BlockRocket(bool isBlock) = 0;
  virtual void UnlimitedShoot(bool isUnlimited) = 0;
  /// Whether the current mode has a level row for the event.
  virtual bool HasEventLevel(EventPlayerType eventType) = 0;
  virtual bool IsActiveEvent(EventPlayerType eventType) = 0;
  virtual void ActivateEvent(EventPlayerType eventType, int level) = 0;
};

}  // namespace verdantOrb
