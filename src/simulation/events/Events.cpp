/*
 * Carries player and game events through their lives, with the dates and flags held in a stored
 * run record that both kinds look up in Init. Init must come first, since the other methods follow
 * the config pointer and the record without checking them. A player event is ordered by Activate,
 * and NeedToActivate later turns the order into a period; a game event gets its period directly in
 * Activate. EveryDayEffect and Prepare then change the day's parameters, and NeedToDeactivate
 * closes the record after the last day. Hooks are optional: without them the bonuses count as 1
 * and no signals are sent.
 */
#include "simulation/events/Events.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "simulation/bonuses/BonusStatisticsController.h"
#include "simulation/events/EventHooks.h"

namespace verdantOrb {

float EventHooks::BonusFactor(BonusStaticType type) const {
  return bonuses ? std::max(1.0f, bonuses->GetEffectBonus(type)) : 1.0f;
}

// The factor is held at 1 or more, so a bonus can lengthen a period but never shorten it: 10 days
// at 1.25 are 12.5, which becomes 12, and at 0.5 they stay 10.
int PeriodLength(float durationsFactor, int countDayEnd) {
  const float days = std::max(1.0f, durationsFactor) * static_cast<float>(countDayEnd);
  return RoundToInt(days);
}

void DefaultPlayerEvent::Init(const DefaultPlayerEventConfig& config) {
  // Only the address is kept, so the config must outlive the event. Its EventLevels must hold at
  // least one row, because std::clamp needs an upper bound no lower than 1.
  selfPlayerConfig = &config;
  auto& store = DataManager::Instance();
  const EventPlayerType type = config.EventType;
  if (!store.GetEventDate(type)->IsSave) store.SetLevelEvent(type, 1);
  // The saved level, so that an event started before a restart runs at the level that was paid for.
  currentLvl = std::clamp(store.GetLevel(type), 1, static_cast<int>(config.EventLevels.size()));
  infoActivateEvent = store.GetInfoActivateEvent(type);
  // An order not yet turned into a period keeps the level it was given.
  if (infoActivateEvent->UserActivate && infoActivateEvent->LvlStart >= 1) {
    currentLvl = std::clamp(infoActivateEvent->LvlStart, 1, static_cast<int>(config.EventLevels.size()));
  }
}

const DefaultModeEventLevel& DefaultPlayerEvent::Row(int level) const {
  const auto& rows = selfPlayerConfig->EventLevels;
  // Levels count from 1 and indexes from 0: in a table of 5 rows, level 1 reads index 0, and level
  // 9 is clamped to 5 and reads index 4.
  return rows[static_cast<std::size_t>(std::clamp(level, 1, static_cast<int>(rows.size())) - 1)];
}

float DefaultPlayerEvent::Bonus(BonusStaticType type) const {
  return selfPlayerConfig->hooks ? selfPlayerConfig->hooks->BonusFactor(type) : 1.0f;
}

void DefaultPlayerEvent::DisplayInfo() {
  const int count = infoActivateEvent->UserActivate
                        ? infoActivateEvent->StartDayId - DataManager::Instance().LastDay()
                        : Row(currentLvl).DayToStart + 1;
  if (selfPlayerConfig->hooks)
    selfPlayerConfig->hooks->onAddChip(Type(), selfPlayerConfig->IconSprite, count);
}

void DefaultPlayerEvent::Activate(int activateLvl) {
  currentLvl = std::clamp(activateLvl, 1, static_cast<int>(selfPlayerConfig->EventLevels.size()));
  DataManager::Instance().ActivateEvent(Type());
  // The ordered level goes into the record so that Init can restore it if the event is rebuilt
  // before the order becomes a period.
  infoActivateEvent->LvlStart = currentLvl;
}

bool DefaultPlayerEvent::IsActive() const {
  return infoActivateEvent->UserActivate || infoActivateEvent->IsActivate;
}

// More than a query: a pending order is turned into dates here. On day 100, with DayToStart 3,
// CountDayEnd 10 and a durations factor of 1.5, the period runs from 103 to 118.
bool DefaultPlayerEvent::NeedToActivate(DayInfoParameters& dayInfo) {
  if (infoActivateEvent->UserActivate) {
    const auto& row = Row(currentLvl);
    const int start = dayInfo.id + row.DayToStart;
    const int end = start + PeriodLength(Bonus(BonusStaticType::EventDurations), row.CountDayEnd);
    DataManager::Instance().StartEventPeriod(Type(), start, end, currentLvl, true);
    DisplayInfo();
  }
  if (selfPlayerConfig->hooks) {
    selfPlayerConfig->hooks->onUpdateChip(Type(), infoActivateEvent->StartDayId - dayInfo.id);
  }
  // The date test alone would stay true long after the period, so IsActivate is needed as well.
  return dayInfo.id >= infoActivateEvent->StartDayId && infoActivateEvent->IsActivate;
}

void DefaultPlayerEvent::EveryDayEffect(DayInfoParameters& dayInfo) {
  // Uses the level stored with the run, not currentLvl, so the effect follows what the period was
  // started with.
  const auto& row = Row(infoActivateEvent->LvlStart);
  dayInfo.GrowthParameter += Bonus(BonusStaticType::EventDamage) * row.koefN;
  dayInfo.RecessionParameter += row.koefM;
  // The layer change is spread over the table's own length, not the stretched one: a change of 20
  // with CountDayEnd 10 adds 2 a day, however long the bonus makes the period. CountDayEnd must
  // not be 0, as it is the divisor.
  const auto days = static_cast<float>(row.CountDayEnd);
  InfoLayer& layers = *dayInfo.InfoLayerPlanet;
  layers.LayerGround += row.KoefChangeLayer.LayerGround / days;
  layers.LayerWater += row.KoefChangeLayer.LayerWater / days;
  layers.LayerClouds += row.KoefChangeLayer.LayerClouds / days;
  layers.LayerAir += row.KoefChangeLayer.LayerAir / days;
}

void DefaultPlayerEvent::Prepare(DayInfoParameters& dayInfo) {
  const auto& row = Row(infoActivateEvent->LvlStart);
  dayInfo.KoefGrowth *= row.KoefGrowth;
  dayInfo.KoefRecession *= row.KoefRecession;
}

bool DefaultPlayerEvent::NeedToDeactivate(DayInfoParameters& dayInfo) {
  auto& store = DataManager::Instance();
  const auto& hooks = selfPlayerConfig->hooks;
  // The end day still counts: a period ending on 118 is closed when day 119 arrives. Closing
  // rewrites the record with today's dates and level 1.
  if (infoActivateEvent->EndDayId < dayInfo.id) {
    store.StartEventPeriod(Type(), dayInfo.id, dayInfo.id, 1, false);
    if (hooks) hooks->onDisablePlayerEffect(Type());
    return true;
  }
  // Holds from one day before the start and on every later call until the period is closed, so
  // listeners must accept the same signal repeatedly.
  if (infoActivateEvent->StartDayId - store.LastDay() <= 1 && hooks) {
    hooks->onEnablePlayerEffect(Type(), Row(currentLvl));
  }
  return false;
}

void DefaultGameEvent::Init(const DefaultGameEventConfig& config) {
  selfConfig = &config;
  infoActivateEvent = DataManager::Instance().GetInfoActivateEvent(config.EventType);
}

float DefaultGameEvent::Bonus(BonusStaticType type) const {
  return selfConfig->hooks ? selfConfig->hooks->BonusFactor(type) : 1.0f;
}

bool DefaultGameEvent::NeedToActivate(DayInfoParameters& dayInfo) {
  // Both limits are exclusive: with 10 and 20, a MainParameter of exactly 10 or 20 does not
  // qualify. Nothing is written here, unlike in the player event's version.
  const auto& rule = selfConfig->ConditionRun;
  return rule.minValue < dayInfo.MainParameter && dayInfo.MainParameter < rule.maxValue &&
         infoActivateEvent->CountStart < rule.countCanStart;
}

void DefaultGameEvent::Activate() {
  auto& store = DataManager::Instance();
  const auto& row = selfConfig->EventLevel;
  // Dates count from the store's last day, as no day is passed in: last day 50, DayToStart 2 and 5
  // days at factor 1 give 52 to 57.
  const int start = store.LastDay() + row.DayToStart;
  const int end = start + PeriodLength(Bonus(BonusStaticType::EventDurations), row.CountDayEnd);
  store.ActivateEvent(Type(), start, end, true);
  DisplayInfo();
}

void DefaultGameEvent::EveryDayEffect(DayInfoParameters& dayInfo) {
  const auto& row = selfConfig->EventLevel;
  // Multiplies where the player event adds, so the neutral koefN is 1 here and 0 there.
  dayInfo.GrowthParameter *= Bonus(BonusStaticType::EventDamage) * row.koefN;
  dayInfo.RecessionParameter *= row.koefM;
}

void DefaultGameEvent::Prepare(DayInfoParameters& dayInfo) {
  const auto& row = selfConfig->EventLevel;
  dayInfo.KoefGrowth *= row.KoefGrowth;
  dayInfo.KoefRecession *= row.KoefRecession;
}

bool DefaultGameEvent::NeedToDeactivate(DayInfoParameters& dayInfo) {
  auto& store = DataManager::Instance();
  const auto& hooks = selfConfig->hooks;
  if (infoActivateEvent->EndDayId < dayInfo.id) {
    store.ActivateEvent(Type(), dayInfo.id, dayInfo.id, false);
    if (hooks) hooks->onDisableGameEffect(Type());
    return true;
  }
  if (infoActivateEvent->StartDayId - store.LastDay() <= 1 && hooks) {
    hooks->onEnableGameEffect(Type(), selfConfig->EventLevel);
  }
  return false;
}

}  // namespace verdantOrb
