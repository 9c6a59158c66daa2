// What the day clock pays through: the income of a day and of a hit.
#pragma once

#include "core/data/DayInfoParameters.h"
#include "engine/base/Signal.h"

namespace verdantOrb {

class IDayIncome : public engine::Listener {
 public:
  virtual void CalculateRewardNewDay(const DayInfoParameters& infoNewDay) = 0;
  virtual void CalculateRewardNewDay(float change) = 0;
};

/// The gun as the day clock sees it.
class IPlanetGun : public engine::Listener {
 public:
  virtual bool IsUnlimitedShoot() const = 0;
  /// Fires at the planet; the routine runs on the clock's component.
  virtual engine::Routine Shoot() = 0;
  /// Sets layers of the stored last day for a hit of that damage.
  virtual void GetChangeLayer(float damage) = 0;
};

}  // namespace verdantOrb
