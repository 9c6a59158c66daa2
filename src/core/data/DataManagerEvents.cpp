// Modificators, player and game events, the events-blocked period and the defence stages.
#include "core/data/BalanceMath.h"
#include "core/data/DataManager.h"
#include "core/data/RecordLists.h"

namespace verdantOrb {

// Adds nothing: a type without a record yields null, unlike GetEventDate, so the result must be
// tested before use.
Live<ModificatorInfoData> DataManager::GetModificatorInfo(ModificatorType type) const {
  return FindEntry(data->VerdantOrbData->ModficatorsInformation,
                   OfType(&ModificatorInfoData::ModificatorType, type));
}

// Appends without searching, so it is meant for a type that GetModificatorInfo does not find yet.
Live<ModificatorInfoData> DataManager::SetModificatorInfo(ModificatorType type, int level, int maxLevel) {
  // Copies the shared pointer out of the list, so the returned record stays valid when the list
  // later reallocates.
  auto entry = data->VerdantOrbData->ModficatorsInformation.emplace_back(
      MakeLive<ModificatorInfoData>(type, level, maxLevel));
  SetDataDirty();
  return entry;
}

// A type without a record is passed over: no level changes and no upgrade is announced.
void DataManager::UpgradeModificator(ModificatorType type) {
  if (const auto entry = GetModificatorInfo(type)) {
    entry->Level = AddUnderCap(entry->Level, 1);
    // Announced after the store, so receivers get the raised level together with the current day
    // id.
    onModificatorUpgraded(LastDay(), type, entry->Level);
  }
  SetDataDirty();
}

// Creates the record on first request, at level 1, so the result can be dereferenced directly.
// That is why this lookup is not const.
Live<EventInfoDate> DataManager::GetEventDate(EventPlayerType type) {
  return FindOrAppend(
      data->VerdantOrbData->EventInformation, OfType(&EventInfoDate::EventPlayerType, type),
      [type] { return MakeLive<EventInfoDate>(type, false, 1); }, [this] { SetDataDirty(); });
}

int DataManager::GetLevel(EventPlayerType type) { return GetEventDate(type)->Lvl; }

// The factory serves a type seen for the first time, the assignments below serve an existing
// record. Both paths end with the given level and IsSave true.
void DataManager::SetLevelEvent(EventPlayerType type, int level) {
  const auto entry =
      FindOrAppend(data->VerdantOrbData->EventInformation, OfType(&EventInfoDate::EventPlayerType, type),
                   [&] { return MakeLive<EventInfoDate>(type, true, level); });
  entry->Lvl = level;
  entry->IsSave = true;
  SetDataDirty();
}

// The old level is read first, and that read creates a missing record at level 1, so a first
// level-up counts from 1 rather than 0.
void DataManager::EventLevelUp(EventPlayerType type) { SetLevelEvent(type, AddUnderCap(GetLevel(type), 1)); }

void DataManager::UnlockEvent(EventPlayerType type) {
  data->PlayerData->UnlockEventTypes.push_back(type);
  SetDataDirty();
}

// Locked means absent from the unlock list, so an empty list locks every type. Duplicate entries
// do not change the answer.
bool DataManager::IsLockEvents(EventPlayerType type) const {
  const auto& unlocked = data->PlayerData->UnlockEventTypes;
  return std::ranges::find(unlocked, type) == unlocked.end();
}

void DataManager::ActivateEvent(EventPlayerType type) {
  GetInfoActivateEvent(type)->UserActivate = true;
  SetDataDirty();
}

// Overwrites the shared record in place instead of swapping the pointer, so whoever holds it from
// GetInfoActivateEvent sees the new period too.
void DataManager::StartEventPeriod(EventPlayerType type, int startDayId, int endDayId, int lvlStart,
                                   bool isActivate) {
  *GetInfoActivateEvent(type) = EventActivated(type, false, isActivate, startDayId, endDayId, lvlStart);
  SetDataDirty();
}

bool DataManager::IsUserActivateEvent(EventPlayerType type) {
  return GetInfoActivateEvent(type)->UserActivate;
}

// No dirty callback is passed here, so the methods that write through the result, such as
// StartEventPeriod, call SetDataDirty themselves.
Live<EventActivated> DataManager::GetInfoActivateEvent(EventPlayerType type) {
  return FindOrAppend(data->VerdantOrbData->EventActivated, OfType(&EventActivated::EventPlayerType, type),
                      [type] { return MakeLive<EventActivated>(type, false); });
}

void DataManager::ActivateEvent(EventGameType type, int startDayId, int endDayId, bool isActivate) {
  auto& events = data->VerdantOrbData->EventGameActivated;
  if (const auto entry = FindEntry(events, OfType(&EventGameActivated::EventGameType, type))) {
    // Only a start is counted; a call that switches the event off updates the flag and days and
    // leaves the count alone.
    if (isActivate) entry->CountStart = AddUnderCap(entry->CountStart, 1);
    entry->IsActivate = isActivate;
    entry->StartDayId = startDayId;
    entry->EndDayId = endDayId;
  } else {
    events.push_back(MakeLive<EventGameActivated>(type, true, startDayId, endDayId));
  }
  SetDataDirty();
}

Live<EventGameActivated> DataManager::GetInfoActivateEvent(EventGameType type) {
  return FindOrAppend(data->VerdantOrbData->EventGameActivated,
                      OfType(&EventGameActivated::EventGameType, type),
                      [type] { return MakeLive<EventGameActivated>(type); });
}

void DataManager::SetConditionGameEventStart(float seconds, int dayCanStart) {
  data->VerdantOrbData->EventGameConditionStart =
      MakeLive<EventGameConditionStart>(SavedDateFromNow(seconds), dayCanStart);
  SetDataDirty();
}

// Three cases: switch off, extend a running block, or begin a new one. Blocking for 5 days on day
// 100 ends at day 105; blocking for 5 more on day 103 moves the end to 110 and leaves 7 days.
void DataManager::SetBlockEvent(bool activate, int countDayBlock) {
  auto& block = data->VerdantOrbData->BlockEventData;
  const int today = LastDay();
  if (!activate) {
    // A default record rather than null, because the next activation reads block->Activate.
    block = MakeLive<BlockEventData>();
  } else if (block->Activate) {
    // The end must move first, since the remaining day count is derived from it.
    block->EndDayId += countDayBlock;
    block->CountDay = block->EndDayId - today;
  } else {
    block = MakeLive<BlockEventData>(true, today + countDayBlock, countDayBlock);
  }
  SetDataDirty();
}

void DataManager::SetPartStateDefense(int currentDay, StateDefenseEnum state, PartDefenseEnum part) {
  data->VerdantOrbData->DefenseStateData = MakeLive<DefenseStateData>(currentDay, state, part);
  SetDataDirty();
}

// The last value is the end day, counted from the activation day and not from today: activation on
// day 20 for 5 days gives 25.
void DataManager::SetShieldData(int nextDayActivate, int countDayActivity) {
  data->VerdantOrbData->ShieldStateData =
      MakeLive<ShieldStateData>(LastDay(), nextDayActivate, nextDayActivate + countDayActivity);
  SetDataDirty();
}

void DataManager::SetPlantProtectionData(int nextDayActivate, int countDayActivity) {
  data->VerdantOrbData->PlantProtectionStateData =
      MakeLive<PlantProtectionStateData>(LastDay(), nextDayActivate, nextDayActivate + countDayActivity);
  SetDataDirty();
}

}  // namespace verdantOrb
