// The runtime player and game events that the day model drives, each kept in the run record of its type.
#pragma once

#include "core/data/Live.h"
#include "core/data/VerdantOrbData.h"
#include "simulation/events/EventConfigs.h"

namespace verdantOrb {

/// The length of a period: `countDayEnd` stretched by the durations bonus, the nearest whole number of days
/// with a half going to the even neighbour.
int PeriodLength(float durationsFactor, int countDayEnd);

/// A player event: ordered by the player, it waits its lead days, then adds to the days of its period.
class DefaultPlayerEvent : public EventPlayerParameter {
 public:
  /// Stores the config, keeps the saved level, and finds the run record (made when missing).
  void Init(const DefaultPlayerEventConfig& config);

  EventPlayerType Type() const override { return selfPlayerConfig->EventType; }
  void DisplayInfo() override;
  void Activate(int activateLvl) override;
  bool IsActive() const override;
  bool NeedToActivate(DayInfoParameters& dayInfo) override;
  bool NeedToDeactivate(DayInfoParameters& dayInfo) override;
  void EveryDayEffect(DayInfoParameters& dayInfo) override;
  void Prepare(DayInfoParameters& dayInfo) override;

  int CurrentLvl() const { return currentLvl; }

 private:
  /// The row of a level, clamped to the table.
  const DefaultModeEventLevel& Row(int level) const;
  float Bonus(BonusStaticType type) const;

  const DefaultPlayerEventConfig* selfPlayerConfig = nullptr;
  int currentLvl = 1;
  Live<EventActivated> infoActivateEvent;
};

/// A game event: the day model starts it when its start rule holds and the draw picks it.
class DefaultGameEvent : public EventGameParameter {
 public:
  void Init(const DefaultGameEventConfig& config);

  EventGameType Type() const override { return selfConfig->EventType; }
  float GetChance() const override { return selfConfig->ConditionRun.changeStart; }
  /// Shows nothing: game events have no chip.
  void DisplayInfo() override {}
  void Activate() override;
  bool IsActive() const override { return infoActivateEvent->IsActivate; }
  bool NeedToActivate(DayInfoParameters& dayInfo) override;
  bool NeedToDeactivate(DayInfoParameters& dayInfo) override;
  void EveryDayEffect(DayInfoParameters& dayInfo) override;
  void Prepare(DayInfoParameters& dayInfo) override;

 private:
  float Bonus(BonusStaticType type) const;

  const DefaultGameEventConfig* selfConfig = nullptr;
  Live<EventGameActivated> infoActivateEvent;
};

}  // namespace verdantOrb
