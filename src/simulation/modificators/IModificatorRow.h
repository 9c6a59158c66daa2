// What the upgrade countdown tells the row that shows a base modificator.
#pragma once

#include "core/data/GameEnums.h"
#include "engine/base/Signal.h"

namespace verdantOrb {

/// A destroyed row leaves the countdown by itself.
class IModificatorRow : public engine::Listener {
 public:
  virtual ModificatorType TypeModificator() const = 0;
  /// Set when the row no longer wants the countdown.
  virtual bool IsStopUpgrade() const = 0;
  /// Once a frame while its upgrade runs; below 0 once it has run out.
  virtual void UpdateTimer(double remainingSeconds) = 0;
  /// After its upgrade completed.
  virtual void UpdateInfo() = 0;
};

}  // namespace verdantOrb
