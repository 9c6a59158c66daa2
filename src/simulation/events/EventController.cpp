/*
 * Keeps the player events' catalogue built by Init and answers queries from it together with the
 * saved records in DataManager. An upgrade passes through StartUpgrade, which saves an end time,
 * then OnUpdate, which compares that time with the clock, and lastly FinishCountdown, which raises
 * the level and refreshes the rows. Progress lives in the saved record, so a countdown does not
 * depend on a row being shown. The blocked period takes its own path: its saved days become a
 * share and a day range for the damage listeners. SetPanel has to come before Init if the panel is
 * to receive its entries.
 */
#include "simulation/events/EventController.h"

#include <algorithm>
#include <cmath>

#include "core/data/DataManager.h"
#include "core/data/SavedDate.h"
#include "services/notifications/NotificationsController.h"
#include "simulation/ecology/VerdantController.h"

namespace verdantOrb {
namespace {

constexpr double kReminderSeconds = 43200;
constexpr double kUpgradeNoticeDelay = 60;
constexpr float kReminderRepeatHours = 12;
constexpr int64_t kLargestPrice = 2147483647;

}  // namespace

void EventController::OnCreate() { DataManager::Instance().AddDateListener(*this); }

void EventController::OnDestroy() {
  if (Singleton<DataManager>::IsAwake()) DataManager::Instance().RemoveDateListener(*this);
}

// Clearing first lets a second call rebuild the catalogue without duplicates, but it also ends the
// life of pointers handed out by GetInfoEventLevels and GetInfoLevelEvent. Configs that are not
// EventPlayerConfigInfo get no entry.
void EventController::Init(const std::vector<std::shared_ptr<const EventPlayerConfig>>& configs) {
  eventConfigs = configs;
  infoLevelEvents.clear();
  for (const auto& base : eventConfigs) {
    const auto* config = dynamic_cast<const EventPlayerConfigInfo*>(base.get());
    if (!config) continue;
    infoLevelEvents.push_back({config->EventType, config->IconSprite, config->colorLaser,
                               config->CreateEventLevel(), config->KeyName, config->keyDescritpion});
  }
  if (panel) {
    for (const auto& entry : infoLevelEvents) panel->CreateEvent(entry);
  }
  isBlockEvent = DataManager::Instance().GetBlockEventData()->Activate;
  // A block loaded from the save may already have run out, so it is checked at once instead of at
  // the next date change.
  CheckEffectBlocked();
}

const EventPlayerConfigInfo* EventController::ConfigOf(EventPlayerType type) const {
  for (const auto& base : eventConfigs) {
    const auto* config = dynamic_cast<const EventPlayerConfigInfo*>(base.get());
    if (config && config->EventType == type) return config;
  }
  return nullptr;
}

const InfoLevelEvent* EventController::EntryOf(EventPlayerType type) const {
  const auto found = std::ranges::find(infoLevelEvents, type, &InfoLevelEvent::eventPlayerType);
  return found == infoLevelEvents.end() ? nullptr : &*found;
}

// A type missing from the catalogue is added from its config on first request, which is why this
// lookup is not const. That append can move the entries, so a list pointer from an earlier call
// must not be kept across it.
const std::vector<EventLevel>* EventController::GetInfoEventLevels(EventPlayerType type) {
  if (const auto* entry = EntryOf(type)) return &entry->Levels;
  const auto* config = ConfigOf(type);
  if (!config) return nullptr;
  infoLevelEvents.push_back({config->EventType, config->IconSprite, config->colorLaser,
                             config->CreateEventLevel(), config->KeyName, config->keyDescritpion});
  return &infoLevelEvents.back().Levels;
}

const EventLevel* EventController::GetInfoLevelEvent(EventPlayerType type) {
  const auto* levels = GetInfoEventLevels(type);
  if (!levels) return nullptr;
  const int saved = DataManager::Instance().GetEventDate(type)->Lvl;
  const auto found = std::ranges::find(*levels, saved, &EventLevel::Lvl);
  return found == levels->end() ? nullptr : &*found;
}

// Lvl is compared with the number of rows, which relies on levels numbered from 1 without gaps:
// with 5 rows, level 4 can still rise and level 5 cannot. A missing row or list counts as the top,
// so EndUpgrade then adds no level.
bool EventController::IsMaxLevelEvent(EventPlayerType type) {
  const auto* row = GetInfoLevelEvent(type);
  const auto* levels = GetInfoEventLevels(type);
  return !row || !levels || row->Lvl >= static_cast<int>(levels->size());
}

bool EventController::CheckLock(EventPlayerType type) const {
  const auto* config = ConfigOf(type);
  return config && config->IsLock;
}

int64_t EventController::GetCostUnLock(EventPlayerType type) const {
  const auto* config = ConfigOf(type);
  return config ? config->costUnlock : 0;
}

bool EventController::IsActiveEvent(EventPlayerType type) const {
  if (!verdantController) return false;
  for (const auto& event : verdantController->PlayerEvents()) {
    if (event->Type() == type) return event->IsActive();
  }
  return false;
}

// Unlike GetInfoEventLevels, this getter and the ones after it never add an entry; a type outside
// the catalogue gets the fallback value.
std::string EventController::GetIcon(EventPlayerType type) const {
  const auto* entry = EntryOf(type);
  return entry ? entry->IconSprite : std::string();
}

std::string EventController::GetNameEvent(EventPlayerType type) const {
  const auto* entry = EntryOf(type);
  return entry ? entry->keyName : std::string();
}

std::string EventController::GetDescriptionEvent(EventPlayerType type) const {
  const auto* entry = EntryOf(type);
  return entry ? entry->keyDescritpion : std::string();
}

Color EventController::GetLaserColor(EventPlayerType type) const {
  const auto* entry = EntryOf(type);
  return entry ? entry->colorEvent : Color(1);
}

void EventController::StartLaser(EventPlayerType type, std::function<void(bool)> isCanStart) {
  if (laser) {
    laser(GetLaserColor(type), std::move(isCanStart));
  } else {
    // Without a gun in the scene no laser can hit, so no event can start.
    Log::Warning("No event laser in this scene");
    if (isCanStart) isCanStart(false);
  }
}

void EventController::ActivateEvent(EventPlayerType type, int levelEvent) {
  if (verdantController) verdantController->ActivateEvent(type, levelEvent);
  if (panel) panel->UpdateInfo(type);
}

bool EventController::CanUpgrade(EventPlayerType type) {
  return GetInfoLevelEvent(type) && !IsMaxLevelEvent(type) &&
         !DataManager::Instance().GetEventDate(type)->IsUpgrade;
}

bool EventController::StartUpgrade(EventPlayerType type, IEventRow* button) {
  if (!CanUpgrade(type)) return false;
  const EventLevel& row = *GetInfoLevelEvent(type);
  const auto record = DataManager::Instance().GetEventDate(type);
  // The flag must be set before the branch below, because EndUpgrade does nothing unless it finds
  // IsUpgrade set.
  record->IsUpgrade = true;
  if (row.TimeUpgrade <= 0) {
    FinishCountdown(type, button);
    return true;
  }
  // The end time is stored, not the seconds left, so nothing has to be written while the countdown
  // proceeds.
  record->TimerUpgrade = SavedDateFromNow(row.TimeUpgrade);
  DataManager::Instance().SetDataDirty();
  if (button) CheckUpgrade(*button);
  PlanReminders(row.TimeUpgrade);
  return true;
}

bool EventController::EndUpgrade(EventPlayerType type) {
  auto& store = DataManager::Instance();
  const auto record = store.GetEventDate(type);
  if (!record->IsUpgrade) return false;
  record->TimerUpgrade = 0;
  // With the flag cleared, a second call returns false, so one upgrade cannot raise the level
  // twice.
  record->IsUpgrade = false;
  // Only a paid level is added, and never one beyond the table.
  if (!IsMaxLevelEvent(type)) store.EventLevelUp(type);
  store.SetDataDirty();
  if (!panel || !panel->IsShowed()) onUpgradeFinished(type);
  PlanReminders(0);
  return true;
}

void EventController::FinishCountdown(EventPlayerType type, IEventRow* button) {
  EndUpgrade(type);
  // The rows show the new level first, so that the all-top check sees them as they now are.
  if (button) button->UpdateInfo();
  // Other rows of the same type are refreshed too; the button is skipped because it was updated
  // just above. A null button matches no row, so nothing is skipped then.
  rows.Tell([&](IEventRow& row) {
    if (&row != button && row.EventType() == type) row.UpdateInfo();
  });
  if (panel) panel->CheckAchievementEvent();
}

void EventController::CheckUpgrade(IEventRow& button) {
  if (DataManager::Instance().GetEventDate(button.EventType())->IsUpgrade) rows.Add(button);
}

double EventController::GetRemainingUpgrade(EventPlayerType type) {
  const auto record = DataManager::Instance().GetEventDate(type);
  if (!record->IsUpgrade) return 0;
  // Falls below 0 once the end time has passed, and OnUpdate takes that sign as the cue to finish.
  return FromSavedDate(record->TimerUpgrade) - ProfileNow();
}

int64_t EventController::GetSpeedUpPrice(EventPlayerType type) {
  const auto* row = GetInfoLevelEvent(type);
  if (!row || !DataManager::Instance().GetEventDate(type)->IsUpgrade) return 0;
  // With TimeUpgrade 3600 and 900 seconds left, passed is 0.75 and share is 25, so a full cost of
  // 200 gives a price of 50. The clamps keep a running upgrade from ever being free, even when its
  // time is up or its level has no duration.
  const float passed =
      row->TimeUpgrade > 0 ? 1 - static_cast<float>(GetRemainingUpgrade(type)) / row->TimeUpgrade : 1.0f;
  const float share = std::clamp(100 - 100 * passed, 0.1f, 100.0f);
  return std::clamp<int64_t>(RoundToLong(share * static_cast<float>(row->CostSpeedingUpgrade) / 100), 1,
                             kLargestPrice);
}

void EventController::OnUpdate() {
  // Rows that opted out are dropped first and get no further UpdateTimer; their upgrade still runs
  // and completes below.
  rows.Tell([this](IEventRow& row) {
    if (row.IsStopUpgrade()) rows.Remove(row);
  });
  // Walking the catalogue rather than the rows lets an upgrade without a row finish too. The loop
  // needs infoLevelEvents to stay unchanged: the level lookups inside FinishCountdown find the
  // existing entry and append nothing.
  for (const auto& entry : infoLevelEvents) {
    const EventPlayerType type = entry.eventPlayerType;
    if (!DataManager::Instance().GetEventDate(type)->IsUpgrade) continue;
    const double remaining = GetRemainingUpgrade(type);
    IEventRow* shown = nullptr;
    rows.Tell([&](IEventRow& row) {
      if (row.EventType() != type) return;
      row.UpdateTimer(remaining);
      shown = &row;
    });
    if (remaining < 0) {
      if (shown) rows.Remove(*shown);
      FinishCountdown(type, shown);
    }
  }
}

void EventController::PlanReminders(double upgradeSeconds) {
  if (!NotificationsController::IsAwake()) return;
  auto& notifications = NotificationsController::Instance();
  const DateTime now = ProfileNow();
  // The plan is rebuilt from nothing on each call, so the general reminder starts its 43200
  // seconds, or 12 hours, afresh from now.
  notifications.DeleteAllNotification();
  notifications.UpdatePlan(now.AddSeconds(kReminderSeconds), pushText, kReminderRepeatHours, "icon_small",
                           "icon_big");
  if (upgradeSeconds > 0) {
    // A 600 second upgrade gets its notice after 660 seconds, when the countdown has already run
    // out.
    notifications.UpdatePlan(now.AddSeconds(upgradeSeconds + kUpgradeNoticeDelay), pushUpgradeText,
                             kReminderRepeatHours, "icon_small_2", "icon_big_2");
  }
}

float EventController::BlockedShare(int lastDay, int countDay, int endDayId) {
  // A period shortened to end today has no days left to measure: nothing of it is still to run.
  if (countDay <= 0) return 0;
  // The bracket is the number of days gone since the start. With countDay 10 and endDayId 110, a
  // lastDay of 103 gives 3 days gone and a share of 0.7; the result is not clamped, so day 111
  // gives -0.1.
  return 1 - static_cast<float>(lastDay + countDay - endDayId) / static_cast<float>(countDay);
}

void EventController::StartBlockEvents(int countDayBlock) {
  isBlockEvent = true;
  DataManager::Instance().SetBlockEvent(true, countDayBlock);
  // The check reads the days back from the record, so the record is written first. If the end day
  // now lies before the last day, the block is already over when this returns.
  CheckEffectBlocked();
}

void EventController::CheckEffectBlocked() {
  if (!isBlockEvent) return;
  auto& store = DataManager::Instance();
  const auto block = store.GetBlockEventData();
  const int lastDay = store.LastDay();
  const float share = BlockedShare(lastDay, block->CountDay, block->EndDayId);
  damageListeners.Tell([share](IDamageListener& listener) { listener.OnCountDamageChange(share); });
  const int start = block->EndDayId - block->CountDay;
  const int end = block->EndDayId;
  damageListeners.Tell([start, end](IDamageListener& listener) { listener.OnCountDamageChange(start, end); });
  // The end day itself still belongs to the block: with end 110, it stops once LastDay is 111.
  // Stopping after the calls above makes its closing values the last ones the listeners hear.
  if (end < lastDay) StopBlockEvents();
}

void EventController::StopBlockEvents() {
  DataManager::Instance().SetBlockEvent(false, 0);
  isBlockEvent = false;
  damageListeners.Tell([](IDamageListener& listener) { listener.OnCountDamageChange(0.0f); });
  damageListeners.Tell([](IDamageListener& listener) { listener.OnCountDamageChange(-1, 0); });
}

void EventController::OnDateChange(DateTime /*newDate*/) { CheckEffectBlocked(); }

}  // namespace verdantOrb
