// What the runtime events tell beyond the day model: the game screen's event chips and the planet's event
// effects, which connect here, and the permanent bonuses that stretch and strengthen them.
#pragma once

#include <string>

#include "core/Common.h"
#include "core/data/GameEnums.h"

namespace verdantOrb {

class BonusStatisticsController;
struct EventLevel;
struct DefaultModeEventLevel;

class EventHooks {
 public:
  /// max(1, the effect of the EventDurations or EventDamage bonus): a missing bonus has the effect 0.
  float BonusFactor(BonusStaticType type) const;

  /// The bonuses the factors read; none gives 1.
  BonusStatisticsController* bonuses = nullptr;

  /// A player event's chip appears: its icon and the days until it starts.
  Signal<EventPlayerType, const std::string&, int> onAddChip;
  /// The days until it starts, each day.
  Signal<EventPlayerType, int> onUpdateChip;
  /// The planet shows a player event's effect as its start nears, and hides it when the period has ended.
  Signal<EventPlayerType, const EventLevel&> onEnablePlayerEffect;
  Signal<EventPlayerType> onDisablePlayerEffect;
  Signal<EventGameType, const DefaultModeEventLevel&> onEnableGameEffect;
  Signal<EventGameType> onDisableGameEffect;
};

}  // namespace verdantOrb
