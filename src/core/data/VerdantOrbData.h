// The state of the current planet run: its values, the last day, ammunition, modificators, events,
// defences and the items in force.
#pragma once

#include <cstdint>
#include <vector>

#include "core/data/DayInfoParameters.h"
#include "core/data/GameEnums.h"
#include "core/data/Live.h"
#include "core/data/SavedDate.h"

namespace verdantOrb {

/// One day of the ten-day growth window.
struct GrowthLastDay {
  // The save reader builds list entries with the default constructor and then fills in the keys it
  // finds, so the defaults below are what a missing key leaves behind.
  GrowthLastDay() = default;
  GrowthLastDay(int day, float growth) : IdDay(day), Growth(growth) {}

  int IdDay = 0;
  float Growth = 0;

  RECORD_FIELDS(IdDay, Growth)
};

// Loading keeps Bullet from 0 to MaxBullet; code that changes either field during a run has to
// keep to that itself.
struct BulletInformation {
  BulletInformation() = default;
  // Sets the capacity alone: Bullet stays 0 until the caller fills it.
  explicit BulletInformation(int maxBullet) : MaxBullet(maxBullet) {}

  int Bullet = 0;
  int MaxBullet = 0;
  /// The start of the running reload period.
  int64_t TimeStartRepair = ToSavedDate(ProfileNow());

  RECORD_FIELDS(Bullet, MaxBullet, TimeStartRepair)
};

struct ModificatorInfoData {
  ModificatorInfoData() = default;
  ModificatorInfoData(verdantOrb::ModificatorType type, int level, int maxLevel)
      : ModificatorType(type), Level(level), MaxLevel(maxLevel) {}

  // The field has the same name as its type and hides it inside the struct, which is why the type
  // is written with its namespace. The field name is also the key in the file: if it changed,
  // entries saved under the old key would lack their type and be dropped on reading.
  verdantOrb::ModificatorType ModificatorType = verdantOrb::ModificatorType::None;
  int Level = 0;
  // A copy of the table's highest level, refreshed when the profile is clamped to the tables. With
  // a table maximum of 4, a saved Level 6 of 9 becomes 4 of 4.
  int MaxLevel = 0;
  bool IsUpgrade = false;
  int64_t TimerUpgrade = 0;

  RECORD_FIELDS(ModificatorType, Level, MaxLevel, IsUpgrade, TimerUpgrade)
};

/// A player event's level and its running upgrade.
struct EventInfoDate {
  EventInfoDate() = default;
  EventInfoDate(verdantOrb::EventPlayerType type, bool isSave, int level)
      : EventPlayerType(type), IsSave(isSave), Lvl(level) {}

  verdantOrb::EventPlayerType EventPlayerType = verdantOrb::EventPlayerType::None;
  bool IsSave = false;
  // Levels start at 1 here, and repair raises anything lower to 1.
  int Lvl = 1;
  bool IsUpgrade = false;
  int64_t TimerUpgrade = 0;

  RECORD_FIELDS(EventPlayerType, IsSave, Lvl, IsUpgrade, TimerUpgrade)
};

/// A player event's run.
struct EventActivated {
  EventActivated() = default;
  // Records the event as not active, with both days and the start level at 0.
  EventActivated(verdantOrb::EventPlayerType type, bool userActivate)
      : EventPlayerType(type), UserActivate(userActivate) {}
  EventActivated(verdantOrb::EventPlayerType type, bool userActivate, bool isActivate, int startDayId,
                 int endDayId, int lvlStart)
      : EventPlayerType(type),
        UserActivate(userActivate),
        IsActivate(isActivate),
        StartDayId(startDayId),
        EndDayId(endDayId),
        LvlStart(lvlStart) {}

  verdantOrb::EventPlayerType EventPlayerType = verdantOrb::EventPlayerType::None;
  bool UserActivate = false;
  bool IsActivate = false;
  int StartDayId = 0;
  int EndDayId = 0;
  // Clamped to the same table as EventInfoDate::Lvl, but 0 is allowed here.
  int LvlStart = 0;

  RECORD_FIELDS(EventPlayerType, UserActivate, IsActivate, StartDayId, EndDayId, LvlStart)
};

/// A game event's run.
struct EventGameActivated {
  EventGameActivated() = default;
  explicit EventGameActivated(verdantOrb::EventGameType type) : EventGameType(type) {}
  // Counts the start being recorded, so CountStart is 1, whereas the constructor with the type
  // alone leaves it 0.
  EventGameActivated(verdantOrb::EventGameType type, bool isActivate, int startDayId, int endDayId)
      : EventGameType(type),
        IsActivate(isActivate),
        StartDayId(startDayId),
        EndDayId(endDayId),
        CountStart(1) {}

  // The default is an actual event, so the type alone does not tell an unset record from one for
  // EventGame1.
  verdantOrb::EventGameType EventGameType = verdantOrb::EventGameType::EventGame1;
  bool IsActivate = false;
  int StartDayId = 0;
  int EndDayId = 0;
  int CountStart = 0;

  RECORD_FIELDS(EventGameType, IsActivate, StartDayId, EndDayId, CountStart)
};

/// The earliest time and the day after which the next game event may start.
struct EventGameConditionStart {
  EventGameConditionStart() = default;
  EventGameConditionStart(int64_t timer, int dayCanStart)
      : TimerGameEvent(timer), IdDayCanStart(dayCanStart) {}

  // Defaults to the moment of construction, so a file without this key gives the time of loading.
  int64_t TimerGameEvent = ToSavedDate(ProfileNow());
  int IdDayCanStart = 0;

  RECORD_FIELDS(TimerGameEvent, IdDayCanStart)
};

struct DefenseStateData {
  DefenseStateData() = default;
  DefenseStateData(int dayStart, StateDefenseEnum state, PartDefenseEnum part)
      : DayStart(dayStart), StateDefense(state), PartNextDefense(part) {}

  int DayStart = 0;
  // This record is not a list entry, so an unknown number in the file leaves the default here and
  // the rest of the record is still read.
  StateDefenseEnum StateDefense = StateDefenseEnum::None;
  PartDefenseEnum PartNextDefense = PartDefenseEnum::One;

  RECORD_FIELDS(DayStart, StateDefense, PartNextDefense)
};

/// An item in force from one day to another.
struct ItemActivated {
  ItemActivated() = default;
  ItemActivated(ItemsTypeEnum type, EventPlayerType eventType, int startDayId, int endDayId, int level)
      : ItemsType(type), EventType(eventType), StartDayId(startDayId), EndDayId(endDayId), LvlStart(level) {}

  ItemsTypeEnum ItemsType = ItemsTypeEnum::None;
  EventPlayerType EventType = EventPlayerType::None;
  int StartDayId = 0;
  int EndDayId = 0;
  // Clamping to the item table raises 0 to 1.
  int LvlStart = 0;

  RECORD_FIELDS(ItemsType, EventType, StartDayId, EndDayId, LvlStart)
};

/// The window of days in which a defence is in force.
struct DefenseWindowData {
  DefenseWindowData() = default;
  DefenseWindowData(int currentDay, int startDayId, int endDayId)
      : CurrentDay(currentDay), StartDayId(startDayId), EndDayId(endDayId) {}

  int CurrentDay = 0;
  int StartDayId = 0;
  int EndDayId = 0;

  RECORD_FIELDS(CurrentDay, StartDayId, EndDayId)
};

// A type of its own with the base's constructors and saved fields. A field added here would not be
// saved by the base's field list.
struct ShieldStateData : DefenseWindowData {
  using DefenseWindowData::DefenseWindowData;
};

struct PlantProtectionStateData : DefenseWindowData {
  using DefenseWindowData::DefenseWindowData;
};

/// A period in which no event may start.
struct BlockEventData {
  BlockEventData() = default;
  // The end day comes before the count, unlike in the declarations below, and both are int, so a
  // swap compiles silently: (true, 12, 3) means end day 12 and a count of 3.
  BlockEventData(bool activate, int endDayId, int countDay)
      : Activate(activate), CountDay(countDay), EndDayId(endDayId) {}

  bool Activate = false;
  int CountDay = 0;
  int EndDayId = 0;

  RECORD_FIELDS(Activate, CountDay, EndDayId)
};

// The nested records are created with the run, and repair dereferences them without a check, so
// they must stay non-null. The reader keeps the existing record when its key is missing or is not
// an object.
struct VerdantOrbData {
  verdantOrb::NamePlanet NamePlanet = verdantOrb::NamePlanet::None;
  verdantOrb::ModeGame ModeGame = verdantOrb::ModeGame::Default;
  int64_t Money = 0;
  int64_t StartDate = ToSavedDate(ProfileNow());
  float StartParameter = 0;
  float WinParameter = 0;
  float LoseParameter = 0;
  float MaxGrowth = 0;
  // Links back to the day before it; saving writes these two days, and loading cuts the chain
  // behind them.
  Live<DayInfoParameters> LastDayInfo = MakeLive<DayInfoParameters>();
  // Unlike the growth window below, this list is not trimmed on loading.
  std::vector<float> MainParametersList;
  // Oldest first: loading keeps the last ten entries and drops from the front, so new days belong
  // at the end.
  std::vector<Live<GrowthLastDay>> LastGrowthTenDays;
  Live<verdantOrb::BulletInformation> BulletInformation = MakeLive<verdantOrb::BulletInformation>();
  // The spelling of this name is the key in the file; under another name, lists already saved
  // would be ignored as unknown keys.
  std::vector<Live<ModificatorInfoData>> ModficatorsInformation;
  std::vector<Live<EventInfoDate>> EventInformation;
  std::vector<Live<verdantOrb::EventActivated>> EventActivated;
  std::vector<Live<verdantOrb::EventGameActivated>> EventGameActivated;
  Live<verdantOrb::EventGameConditionStart> EventGameConditionStart =
      MakeLive<verdantOrb::EventGameConditionStart>();
  Live<verdantOrb::DefenseStateData> DefenseStateData = MakeLive<verdantOrb::DefenseStateData>();
  std::vector<Live<verdantOrb::ItemActivated>> ItemActivated;
  Live<verdantOrb::ShieldStateData> ShieldStateData = MakeLive<verdantOrb::ShieldStateData>();
  Live<verdantOrb::PlantProtectionStateData> PlantProtectionStateData =
      MakeLive<verdantOrb::PlantProtectionStateData>();
  Live<verdantOrb::BlockEventData> BlockEventData = MakeLive<verdantOrb::BlockEventData>();

  // A field left out of this list is neither written nor read, and the order here is the order of
  // the keys in the file.
  RECORD_FIELDS(NamePlanet, ModeGame, Money, StartDate, StartParameter, WinParameter, LoseParameter,
                MaxGrowth, LastDayInfo, MainParametersList, LastGrowthTenDays, BulletInformation,
                ModficatorsInformation, EventInformation, EventActivated, EventGameActivated,
                EventGameConditionStart, DefenseStateData, ItemActivated, ShieldStateData,
                PlantProtectionStateData, BlockEventData)
};

}  // namespace verdantOrb
