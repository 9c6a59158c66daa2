// The configurations of the player and game events of a mode, read from config/events.json: their level
// rows, texts, icons, laser colours and start rules.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Common.h"
#include "core/data/DayInfoParameters.h"
#include "engine/files/Config.h"
#include "simulation/ecology/EventParameters.h"

namespace verdantOrb {

struct ModeInfo;
class EventHooks;

/// One level of an event.
struct EventLevel {
  /// The level number; the saved level starts at 1.
  int Lvl = 1;
  /// Money price of a start.
  int64_t CostStart = 0;
  /// Not read by the game.
  bool isAdsUpgrade = false;
  /// Money price of the upgrade to the next level.
  int64_t CostUpgrade = 0;
  /// Seconds of that upgrade.
  float TimeUpgrade = 0;
  /// Crystal price of finishing it at once.
  int CostSpeedingUpgrade = 0;
  /// Lead days between the order and the first day of the period.
  int DayToStart = 0;
  /// The total layer change of one period.
  InfoLayer KoefChangeLayer{0, 0, 0, 0};
};

struct DefaultModeEventLevel : EventLevel {
  /// Days of the period.
  int CountDayEnd = 1;
  /// Factors of the day's base factors.
  float KoefRecession = 1;
  float KoefGrowth = 1;
  /// The decline term and the growth term.
  float koefM = 1;
  float koefN = 1;

  RECORD_FIELDS(Lvl, CostStart, isAdsUpgrade, CostUpgrade, TimeUpgrade, CostSpeedingUpgrade, DayToStart,
                KoefChangeLayer, CountDayEnd, KoefRecession, KoefGrowth, koefM, koefN)
  void Validate(const engine::ConfigRules& rules) const;
};

/// The start rule of a game event.
struct ConditionRunEvent {
  /// Open range of the main value.
  float minValue = 0;
  float maxValue = 0;
  /// The weight in the draw.
  float changeStart = 1;
  /// How many times the event may start in one run.
  int countCanStart = 1;

  RECORD_FIELDS(minValue, maxValue, changeStart, countCanStart)
};

/// What every player event's configuration gives the events panel.
class EventPlayerConfigInfo : public EventPlayerConfig {
 public:
  virtual std::vector<EventLevel> CreateEventLevel() const = 0;

  EventPlayerType EventType = EventPlayerType::None;
  std::string KeyName;
  std::string keyDescritpion;
  std::string IconSprite;
  Color colorLaser{1, 1, 1, 1};
  /// The event starts locked.
  bool IsLock = false;
  /// Crystal price of the unlock.
  int64_t costUnlock = 0;
  /// What the runtime events tell the screens and the planet; none in a bare config.
  std::shared_ptr<EventHooks> hooks;
};

class DefaultPlayerEventConfig : public EventPlayerConfigInfo {
 public:
  std::unique_ptr<EventPlayerParameter> CreateEvent() const override;
  std::vector<EventLevel> CreateEventLevel() const override;

  /// Level n at index n - 1.
  std::vector<DefaultModeEventLevel> EventLevels;

  RECORD_FIELDS(EventType, KeyName, keyDescritpion, IconSprite, colorLaser, IsLock, costUnlock, EventLevels)
  void Validate(const engine::ConfigRules& rules) const;
};

class DefaultGameEventConfig : public EventGameConfig {
 public:
  std::unique_ptr<EventGameParameter> CreateEvent() const override;
  verdantOrb::EventLevel CreateEventLevel() const { return EventLevel; }

  EventGameType EventType = EventGameType::EventGame1;
  std::string KeyName;
  std::string keyDescritpion;
  std::string IconSprite;
  /// The only level.
  DefaultModeEventLevel EventLevel;
  ConditionRunEvent ConditionRun;
  std::shared_ptr<EventHooks> hooks;

  RECORD_FIELDS(EventType, KeyName, keyDescritpion, IconSprite, EventLevel, ConditionRun)
  void Validate(const engine::ConfigRules& rules) const;
};

/// The events file: the same events for every mode.
struct EventsConfig {
  std::vector<DefaultPlayerEventConfig> EventPlayerConfigs;
  std::vector<DefaultGameEventConfig> EventGameConfigs;

  RECORD_FIELDS(EventPlayerConfigs, EventGameConfigs)
};

inline constexpr const char* kEventsConfigFile = "config/events.json";

/// Adds the events of the file to the mode, each telling `hooks`.
void AddModeEvents(ModeInfo& mode, const EventsConfig& events, const std::shared_ptr<EventHooks>& hooks);

}  // namespace verdantOrb
