// What the planet's defences tell the widgets and the defence screen: the shield and plant-protection
// windows, the defence rockets the guns may target, and the progress of the current stage's part. Register
// them with DefensePlanetController; a listener that is destroyed leaves its list by itself.
#pragma once

#include "core/data/GameEnums.h"
#include "engine/base/Signal.h"

namespace verdantOrb {

/// Told by the shield stage each day it runs, every listener before the next call.
class IShieldStateListener : public engine::Listener {
 public:
  /// The stage runs: the widget shows.
  virtual void StartShield(bool isActivate) = 0;
  /// Whether today lies in the shield's window.
  virtual void ActivateShield(bool isActivate) = 0;
  /// Between windows the wait done so far, in a window the share of it still ahead; unclamped.
  virtual void SetStartShield(float value) = 0;
  /// In a window: the days left, today included.
  virtual void SetStartShield(int value) = 0;
};

/// The plant-protection stage's twin of IShieldStateListener.
class IPlantProtectionState : public engine::Listener {
 public:
  virtual void StartPlantProtection(bool isActivate) = 0;
  virtual void ActivateProtection(bool isActivate) = 0;
  virtual void SetStartProtection(float value) = 0;
  virtual void SetStartProtection(int value) = 0;
};

/// Told by the planet when a defence rocket joins or leaves its list of targetable rockets; `count` is the
/// list's size after the change.
class IRocketState : public engine::Listener {
 public:
  virtual void CreateRocket(int count) = 0;
  virtual void DestroyRocket(int count) = 0;
};

/// Told of the current stage's part: `value` is the share of its days gone (past 1 once the final part's
/// days are over), `countDay` the days left (below 0 then).
class IProgressDefenseListener : public engine::Listener {
 public:
  virtual void OnProgressChange(PartDefenseEnum currentPart, float value, int countDay) = 0;
  /// The stage changed, or tried to: read the current stage again.
  virtual void OnNewProgress() = 0;
};

}  // namespace verdantOrb
