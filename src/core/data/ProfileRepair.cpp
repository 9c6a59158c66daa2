/*
 * Brings a profile's values into range in place, in two passes. The first needs no game data: it
 * raises low numbers, rewrites dates, rebuilds the box slots and trims the day history, and the
 * save reader runs it on what it has parsed. The second takes the highest levels of the
 * configuration tables, fits the saved levels to them and then merges item stacks that have become
 * alike. Both passes dereference the player and run records directly, so these must exist
 * beforehand.
 */
#include "core/data/ProfileRepair.h"

#include <algorithm>

namespace verdantOrb {
namespace {

// Callers with an int64_t value name the type, because a plain 0 is an int and deduction would
// find two different types.
template <class Number>
void AtLeast(Number& value, Number least) {
  value = std::max(value, least);
}

void RepairDates(std::initializer_list<int64_t*> dates) {
  for (int64_t* date : dates) *date = NormalisedSavedDate(*date);
}

// Rebuilds the list by id instead of patching it. Saved ids 2, 0, 2, 7 become 0, a new empty 1,
// the first 2 and a new empty 3; the second 2 and the 7 are dropped.
void RepairBoxSlots(std::vector<Live<BoxData>>& slots) {
  std::vector<Live<BoxData>> repaired;
  for (int id = 0; id < PlayerData::kBoxSlots; ++id) {
    const auto found = std::ranges::find_if(slots, [id](const auto& slot) { return slot->id == id; });
    repaired.push_back(found != slots.end() ? *found : MakeLive<BoxData>(id));
    BoxData& slot = *repaired.back();
    AtLeast(slot.openingSecond, 0);
    slot.timeOpen = NormalisedSavedDate(slot.timeOpen);
  }
  slots = std::move(repaired);
}

void RepairPlayer(PlayerData& player) {
  AtLeast<int64_t>(player.HardMoney, 0);
  RepairDates({&player.CurrentDate, &player.TimerAds, &player.TimerSale,
               &player.LuckyWheelInformation->TimerDisplayLucky, &player.LuckyWheelInformation->TimerLucky});
  AtLeast(player.InfoGunData->LvlGun, 1);
  AtLeast(player.InfoGunData->LvlBullet, 1);
  for (const auto& bonus : player.BonusStaticDates) AtLeast(bonus->Lvl, 0);
  for (const auto& statistic : player.StatisticGame) {
    AtLeast(statistic->CountStartGame, 0);
    AtLeast(statistic->CountCompleted, 0);
  }
  std::erase_if(player.ItemSave, [](const auto& stack) { return stack->count <= 0; });
  AtLeast(player.LuckyWheelInformation->LuckySpins, 0);
  RepairBoxSlots(player.BoxDates);
  DailyRewardData& daily = *player.DailyReward;
  // Text that is not wholly a number gives way to a new record's date, which is one day before
  // now.
  const auto next = ParseSavedDateText(daily.NextDaySession);
  daily.NextDaySession = next ? SavedDateText(*next) : DailyRewardData().NextDaySession;
  AtLeast(daily.Day, 0);
  for (const auto& mode : player.GameModeData) AtLeast(mode->countMode, 0);
}

void RepairRun(VerdantOrbData& run) {
  AtLeast<int64_t>(run.Money, 0);
  DayInfoParameters& day = *run.LastDayInfo;
  AtLeast(day.id, 0);
  if (day.lastDay) day.lastDay->lastDay = nullptr;
  constexpr size_t kWindowDays = 10;
  auto& window = run.LastGrowthTenDays;
  // The oldest days stand at the front, so 13 entries lose their first 3. With fewer than ten, the
  // end of the erased range would lie before the start of the list, hence the size check.
  if (window.size() > kWindowDays) window.erase(window.begin(), window.end() - kWindowDays);
  BulletInformation& bullets = *run.BulletInformation;
  // The capacity is raised first, because std::clamp requires its lower bound not to exceed the
  // upper. Bullet 7 of 5 becomes 5, and a capacity of -2 leaves both at 0.
  AtLeast(bullets.MaxBullet, 0);
  bullets.Bullet = std::clamp(bullets.Bullet, 0, bullets.MaxBullet);
  RepairDates({&run.StartDate, &bullets.TimeStartRepair, &run.EventGameConditionStart->TimerGameEvent});
  for (const auto& modificator : run.ModficatorsInformation) {
    AtLeast(modificator->Level, 0);
    AtLeast(modificator->MaxLevel, 0);
    RepairDates({&modificator->TimerUpgrade});
  }
  for (const auto& event : run.EventInformation) {
    AtLeast(event->Lvl, 1);
    RepairDates({&event->TimerUpgrade});
  }
  for (const auto& event : run.EventActivated) AtLeast(event->LvlStart, 0);
  for (const auto& event : run.EventGameActivated) AtLeast(event->CountStart, 0);
  AtLeast(run.BlockEventData->CountDay, 0);
}

/// `max` may be below `least` in a broken table; the least wins then.
void Within(int& level, int least, int max) { level = std::max(least, std::min(level, max)); }

// An entry whose key has no limit stays as it is, so an empty map changes nothing.
template <class Key, class Entries, class KeyOf, class Clamp>
void ClampByKey(const std::map<Key, int>& limits, const Entries& entries, KeyOf keyOf, Clamp clamp) {
  for (const auto& entry : entries) {
    const auto limit = limits.find(keyOf(*entry));
    if (limit != limits.end()) clamp(*entry, limit->second);
  }
}

// The first stack of a kind keeps its place and takes in the counts of later ones. The sum is made
// in 64 bits and capped at the largest int, so it cannot wrap to a negative count.
void JoinAlikeStacks(std::vector<Live<ItemInfoSave>>& stacks) {
  std::vector<Live<ItemInfoSave>> joined;
  for (const auto& stack : stacks) {
    const auto alike = std::ranges::find_if(joined, [&](const auto& other) {
      return other->item == stack->item && other->eventType == stack->eventType && other->lvl == stack->lvl;
    });
    if (alike == joined.end()) {
      joined.push_back(stack);
    } else {
      (*alike)->count =
          static_cast<int>(std::min<int64_t>(int64_t{(*alike)->count} + stack->count, INT32_MAX));
    }
  }
  stacks = std::move(joined);
}

}  // namespace

void RepairProfile(GameData& profile) {
  profile.SoundValue = std::clamp(profile.SoundValue, 0.0f, 1.0f);
  profile.MusicValue = std::clamp(profile.MusicValue, 0.0f, 1.0f);
  RepairPlayer(*profile.PlayerData);
  RepairRun(*profile.VerdantOrbData);
}

void ClampToTables(GameData& profile, const TableLimits& limits) {
  PlayerData& player = *profile.PlayerData;
  VerdantOrbData& run = *profile.VerdantOrbData;
  ClampByKey(
      limits.modificatorLevels, run.ModficatorsInformation,
      [](const ModificatorInfoData& entry) { return entry.ModificatorType; },
      [](ModificatorInfoData& entry, int max) {
        // The table's maximum replaces the saved one before the level is fitted to it.
        entry.MaxLevel = std::max(max, 0);
        Within(entry.Level, 0, entry.MaxLevel);
      });
  ClampByKey(
      limits.eventLevels, run.EventInformation,
      [](const EventInfoDate& entry) { return entry.EventPlayerType; },
      [](EventInfoDate& entry, int max) { Within(entry.Lvl, 1, max); });
  ClampByKey(
      limits.eventLevels, run.EventActivated,
      [](const EventActivated& entry) { return entry.EventPlayerType; },
      [](EventActivated& entry, int max) { Within(entry.LvlStart, 0, max); });
  ClampByKey(
      limits.bonusLevels, player.BonusStaticDates,
      [](const BonusStaticDate& entry) { return entry.bonusType; },
      [](BonusStaticDate& entry, int max) { Within(entry.Lvl, 0, max); });
  if (limits.gunLevels) Within(player.InfoGunData->LvlGun, 1, *limits.gunLevels);
  if (limits.itemLevels) {
    // Clamping has to come before joining, since it is what makes stacks alike: with a highest
    // level of 5, 3 items of level 7 and 2 of level 5 become 5 items of level 5.
    for (const auto& stack : player.ItemSave) Within(stack->lvl, 1, *limits.itemLevels);
    for (const auto& item : run.ItemActivated) Within(item->LvlStart, 1, *limits.itemLevels);
    JoinAlikeStacks(player.ItemSave);
  }
}

}  // namespace verdantOrb
