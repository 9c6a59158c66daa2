/*
 * Checks the event settings, creates runtime events from them and adds them to a mode.
 * AddModeEvents fills the mode's lists, and VerdantController::Init later calls CreateEvent on
 * each entry. Each runtime event is initialised from its own config, which carries the hooks.
 */
#include "simulation/events/EventConfigs.h"

#include <cmath>

#include "simulation/ecology/ModeInfo.h"
#include "simulation/events/Events.h"

namespace verdantOrb {

void DefaultModeEventLevel::Validate(const engine::ConfigRules& rules) const {
  rules.Require(Lvl >= 1, "a level is 1 or more");
  rules.Require(CostStart >= 0 && CostUpgrade >= 0 && CostSpeedingUpgrade >= 0,
                "prices must not be negative");
  rules.Require(std::isfinite(TimeUpgrade) && TimeUpgrade >= 0, "TimeUpgrade must not be negative");
  rules.Require(DayToStart >= 0, "DayToStart must not be negative");
  rules.Require(CountDayEnd >= 1, "a period lasts at least one day");
}

void DefaultPlayerEventConfig::Validate(const engine::ConfigRules& rules) const {
  rules.Require(EventType != EventPlayerType::None, "a player event is Event1 to Event9");
  rules.Require(!EventLevels.empty(), "a player event has at least one level");
  for (std::size_t i = 0; i < EventLevels.size(); ++i) {
    // Lets a level be found by index: level 1 is at 0 and level 3 at 2, with no gaps or
    // duplicates.
    rules.Require(EventLevels[i].Lvl == static_cast<int>(i) + 1, "level n is at place n - 1");
  }
  rules.Require(costUnlock >= 0, "costUnlock must not be negative");
}

void DefaultGameEventConfig::Validate(const engine::ConfigRules& rules) const {
  // The range is open, so equal bounds such as 10 and 10 would admit no main value.
  rules.Require(ConditionRun.minValue < ConditionRun.maxValue, "the range of a start rule must not be empty");
  rules.Require(ConditionRun.changeStart >= 0 && ConditionRun.countCanStart >= 0,
                "a start rule's weight and limit must not be negative");
}

std::unique_ptr<EventPlayerParameter> DefaultPlayerEventConfig::CreateEvent() const {
  auto event = std::make_unique<DefaultPlayerEvent>();
  event->Init(*this);
  return event;
}

std::vector<EventLevel> DefaultPlayerEventConfig::CreateEventLevel() const {
  // Copies just the EventLevel part of each row; the period length and the growth and decline
  // factors are dropped.
  return {EventLevels.begin(), EventLevels.end()};
}

std::unique_ptr<EventGameParameter> DefaultGameEventConfig::CreateEvent() const {
  auto event = std::make_unique<DefaultGameEvent>();
  event->Init(*this);
  return event;
}

// Copies each config before setting its hooks, so `events` stays unchanged and can serve another
// mode. Entries are appended, so a second call on the same mode would double its events. Call it
// before VerdantController::Init, which reads these lists once.
void AddModeEvents(ModeInfo& mode, const EventsConfig& events, const std::shared_ptr<EventHooks>& hooks) {
  for (const auto& config : events.EventPlayerConfigs) {
    auto own = std::make_shared<DefaultPlayerEventConfig>(config);
    own->hooks = hooks;
    mode.EventPlayerConfigs.push_back(std::move(own));
  }
  for (const auto& config : events.EventGameConfigs) {
    auto own = std::make_shared<DefaultGameEventConfig>(config);
    own->hooks = hooks;
    mode.EventGameConfigs.push_back(std::move(own));
  }
}

}  // namespace verdantOrb
