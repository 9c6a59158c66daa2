// What the day step asks of the player and game events: the small interface their kinds implement.
#pragma once

#include <memory>

#include "core/data/DayInfoParameters.h"

namespace verdantOrb {

class EventPlayerParameter {
 public:
  virtual ~EventPlayerParameter() = default;
  virtual EventPlayerType Type() const = 0;
  /// Also starts a period the player has ordered.
  virtual bool NeedToActivate(DayInfoParameters& day) = 0;
  virtual bool NeedToDeactivate(DayInfoParameters& day) = 0;
  virtual void EveryDayEffect(DayInfoParameters& day) = 0;
  virtual void Prepare(DayInfoParameters& day) = 0;
  virtual bool IsActive() const = 0;
  /// Its chip returns to the game screen.
  virtual void DisplayInfo() = 0;
  virtual void Activate(int level) = 0;
};

class EventGameParameter {
 public:
  virtual ~EventGameParameter() = default;
  virtual EventGameType Type() const = 0;
  /// The weight of its draw.
  virtual float GetChance() const = 0;
  virtual bool NeedToActivate(DayInfoParameters& day) = 0;
  virtual bool NeedToDeactivate(DayInfoParameters& day) = 0;
  virtual void EveryDayEffect(DayInfoParameters& day) = 0;
  virtual void Prepare(DayInfoParameters& day) = 0;
  virtual bool IsActive() const = 0;
  virtual void DisplayInfo() = 0;
  virtual void Activate() = 0;
};

class EventPlayerConfig {
 public:
  virtual ~EventPlayerConfig() = default;
  virtual std::unique_ptr<EventPlayerParameter> CreateEvent() const = 0;
};

class EventGameConfig {
 public:
  virtual ~EventGameConfig() = default;
  virtual std::unique_ptr<EventGameParameter> CreateEvent() const = 0;
};

}  // namespace verdantOrb
