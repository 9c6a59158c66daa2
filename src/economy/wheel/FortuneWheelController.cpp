/*
 * Turns a list of weighted reward rows into a saved set of wheel sectors, picks a winning row and
 * hands its prize to the reward controller. Row order ties it together: the picked row index is
 * also the index into the saved sectors. SetTargets comes first, then Init, because Init may
 * already roll a set with the item and box controllers. A spin moves from StartSpin or
 * StartSpinForVideo through Begin into pendingSpin, and stays there until ClaimPrize or OnDestroy
 * clears it. OnUpdate drives two countdowns, whose end dates live in the player data, and tells
 * the listeners.
 */
#include "economy/wheel/FortuneWheelController.h"

#include <algorithm>
#include <utility>

#include "core/data/DataManager.h"
#include "economy/boxes/BoxController.h"
#include "economy/items/ItemsController.h"
#include "economy/rewards/RewardController.h"
#include "services/achievements/AchievementsController.h"
#include "services/analytics/GameAnalytics.h"
#include "simulation/ecology/WeightedPick.h"

namespace verdantOrb {
namespace {

// Money prizes are multiples of this: GenerateReward divides the range by it, rolls, and
// multiplies back.
constexpr int kMoneyStep = 10000;

// Changes are applied in list order to the weights left by earlier ones, so order matters. From a
// weight of 10, Add 5 then Set 3 ends at 3, while Set 3 then Add 5 ends at 8.
void Apply(const ModChangeWheel& modifier, std::vector<RandomInfo>& entries) {
  for (const auto& change : modifier.ChangeRewards) {
    for (auto& entry : entries) {
      if (entry.RewardType != change.rewardType) continue;
      switch (change.TypeChange) {
        case TypeChangeEnum::Set: entry.originalChance = change.value; break;
        case TypeChangeEnum::Add: entry.originalChance += change.value; break;
        case TypeChangeEnum::Remove: entry.originalChance -= change.value; break;
      }
    }
  }
}

bool Holds(bool isMore, int64_t balance, int64_t threshold) {
  return isMore ? balance > threshold : balance < threshold;
}

// Empty slots stay in the list with type None, so the list's size would count them too.
int FilledSlots() {
  int filled = 0;
  for (const auto& slot : DataManager::Instance().PlayerData()->BoxDates) {
    if (slot->typeBox != TypeBoxEnum::None) ++filled;
  }
  return filled;
}

}  // namespace

void LuckyWheelConfig::Validate(const engine::ConfigRules& rules) const {
  rules.Require(!LuckyWheelRewards.empty(), "the wheel needs at least one reward row");
  rules.Require(SecondToOpen >= 0, "SecondToOpen must not be negative");
  // Together with countReward being 1 below, this makes row i and sector i the same thing, which
  // Begin relies on when it looks up the winner.
  rules.Require(static_cast<int>(LuckyWheelRewards.size()) == WHEELPARTSCOUNT,
                "the wheel has one reward row per sector");
  for (const auto& row : LuckyWheelRewards) {
    rules.Require(row.countReward == 1, "every reward row makes one sector");
    rules.Require(row.minReward <= row.maxReward, "a range's minimum is at most its maximum");
    rules.Require(row.rewardType != RewardTypeEnum::Item || !row.itemsChange.empty(),
                  "an item row lists the item kinds it draws");
    rules.Require(row.rewardType != RewardTypeEnum::LootBox || !row.boxsChange.empty(),
                  "a box row lists the box types it draws");
  }
}

void FortuneWheelController::Init(LuckyWheelConfig config) {
  luckyWheelConfig = std::move(config);
  // A saved set that does not fit the wheel is rolled anew, so that no spin can land on an empty sector.
  const auto sectors = Sectors();
  const bool fits = static_cast<int>(sectors.size()) == luckyWheelConfig.WHEELPARTSCOUNT &&
                    std::ranges::all_of(sectors, [](const LuckyWheelData& sector) {
                      return sector.rewardType != RewardTypeEnum::None;
                    });
  // With no rows there is nothing to roll, and generating would overwrite the saved set with an
  // empty one.
  if (!fits && !luckyWheelConfig.LuckyWheelRewards.empty()) GenerateReward();
  // Must run before the date is read below, since it may shorten the saved one.
  ClampTimers();
  needDateTime =
      FromSavedDate(DataManager::Instance().PlayerData()->LuckyWheelInformation->TimerDisplayLucky);
  isInitTimer = true;
  UpdateTimerLucky();
}

void FortuneWheelController::SetTargets(ItemsController& items, BoxController& boxes,
                                        RewardController& rewards) {
  itemsController = &items;
  boxController = &boxes;
  rewardController = &rewards;
  // Spins won as a reward come back through AddLuckySpin, so the free-spin countdown is refreshed
  // along with the balance.
  rewards.onSpinsReward.Connect(*this, [this](int count) { AddLuckySpin(count); });
}

void FortuneWheelController::ClampTimers() {
  auto& store = DataManager::Instance();
  const auto info = store.PlayerData()->LuckyWheelInformation;
  const DateTime now = ProfileNow();
  // The difference is in seconds. With 3,000 left and the clock set back two hours, 10,200 would
  // remain, so the end moves to 3,600 from now.
  if (FromSavedDate(info->TimerLucky) - now > kFreeSpinSeconds) {
    info->TimerLucky = ToSavedDate(now.AddSeconds(kFreeSpinSeconds));
    store.SetDataDirty();
  }
  if (FromSavedDate(info->TimerDisplayLucky) - now > luckyWheelConfig.SecondToOpen) {
    info->TimerDisplayLucky = ToSavedDate(now.AddSeconds(luckyWheelConfig.SecondToOpen));
    store.SetDataDirty();
  }
}

// Returns copies, so a caller's sectors stay unchanged when GenerateReward replaces the saved set.
std::vector<LuckyWheelData> FortuneWheelController::Sectors() {
  std::vector<LuckyWheelData> sectors;
  for (const auto& sector : DataManager::Instance().PlayerData()->LuckyWheelInformation->LuckyWheelReward)
    sectors.push_back(*sector);
  return sectors;
}

// Call after each change of the spin balance. It derives the countdown's state from the balance
// and reads the saved end date, but does not set that date itself.
void FortuneWheelController::UpdateTimerLucky() {
  auto& store = DataManager::Instance();
  isInitLucky = !store.CheckForSpendLuckySpin(1);
  if (isInitLucky) needDateTimeLucky = FromSavedDate(store.PlayerData()->LuckyWheelInformation->TimerLucky);
  luckyListeners.Tell(&ILuckyWheelListener::OnActivateTimerLucky, isInitLucky);
}

void FortuneWheelController::OnUpdate() {
  const DateTime now = ProfileNow();
  if (isInitLucky) {
    timerLucky = needDateTimeLucky - now;
    luckyListeners.Tell(&ILuckyWheelListener::OnDateTimerLucky, static_cast<float>(timerLucky));
    // UpdateTimerLucky, called inside, finds a spin in the balance and stops the countdown, so a
    // long absence yields one spin rather than one per frame.
    if (timerLucky < 0) AddLuckySpin(1);
  }
  if (isInitTimer) {
    timer = needDateTime - now;
    luckyListeners.Tell(&ILuckyWheelListener::OnDateChange, static_cast<float>(timer));
    if (timer < 0) {
      // Cleared before the listeners are told, so that one calling InitTimerNewReward from the
      // callback keeps the countdown it has just started.
      isInitTimer = false;
      luckyListeners.Tell(&ILuckyWheelListener::OnActivatePanel, false, true);
    }
  }
}

void FortuneWheelController::OnDestroy() {
  if (!pendingSpin || !DataManager::IsAwake()) return;
  pendingSpin.reset();
  // Goes straight to the store: the member AddLuckySpin would also notify listeners while the
  // scene is being torn down.
  DataManager::Instance().AddLuckySpin(1);
}

void FortuneWheelController::AddLuckySpin(int count) {
  DataManager::Instance().AddLuckySpin(count);
  UpdateTimerLucky();
}

bool FortuneWheelController::SpendLuckySpin(int count) {
  const bool spent = DataManager::Instance().SpendLuckySpin(count);
  UpdateTimerLucky();
  return spent;
}

void FortuneWheelController::InitTimerNewReward() {
  auto& store = DataManager::Instance();
  store.SetLuckyDisplayTime(static_cast<float>(luckyWheelConfig.SecondToOpen));
  // Read back after the store has set the new end, so the running countdown matches the saved one.
  needDateTime = FromSavedDate(store.PlayerData()->LuckyWheelInformation->TimerDisplayLucky);
  luckyListeners.Tell(&ILuckyWheelListener::OnActivatePanel, false, false);
  GenerateReward();
  isInitTimer = true;
}

// Replaces the whole saved set. A pending spin is unaffected, because it holds its own copy of the
// sector and prize.
void FortuneWheelController::GenerateReward() {
  auto& dice = Dice();
  std::vector<Live<LuckyWheelData>> sectors;
  for (const auto& row : luckyWheelConfig.LuckyWheelRewards) {
    for (int i = 0; i < row.countReward; ++i) {
      LuckyWheelData sector(row.rewardType, TypeBoxEnum::None, ItemsTypeEnum::None, EventPlayerType::None, 1);
      switch (row.rewardType) {
        case RewardTypeEnum::Money:
          // The upper bound is exclusive, hence the + 1. A row from 20,000 to 50,000 rolls 2 to 5
          // and gives 20,000, 30,000, 40,000 or 50,000.
          sector.valueReward =
              dice.Range(row.minReward / kMoneyStep, row.maxReward / kMoneyStep + 1) * kMoneyStep;
          break;
        case RewardTypeEnum::LootBox:
          sector.typeBox = boxController ? boxController->GetBox(row.boxsChange) : TypeBoxEnum::Default;
          break;
        case RewardTypeEnum::Item:
          sector.itemsType =
              itemsController ? itemsController->GetItem(row.itemsChange) : ItemsTypeEnum::ItemMoney;
          if (sector.itemsType == ItemsTypeEnum::ItemEvent)
            sector.eventType = static_cast<EventPlayerType>(dice.Range(1, 7));
          break;
        default: sector.valueReward = dice.Range(row.minReward, row.maxReward + 1); break;
      }
      sectors.push_back(MakeLive<LuckyWheelData>(sector));
    }
  }
  DataManager::Instance().SetNewRewardLuckyWheel(std::move(sectors));
}

// Starts from the configured weights on each call, so modifiers never pile up between spins. The
// groups run in the order day, crystals, money, boxes, and a Set in a later group overrides what
// earlier groups did to that reward type.
std::vector<RandomInfo> FortuneWheelController::ModifiedChances() const {
  std::vector<RandomInfo> entries;
  const auto& rows = luckyWheelConfig.LuckyWheelRewards;
  for (std::size_t i = 0; i < rows.size(); ++i)
    entries.emplace_back(static_cast<int>(i), rows[i].rewardType, rows[i].originalChance,
                         rows[i].originalChance);
  const auto& store = DataManager::Instance();
  const int day = store.LastDay();
  for (const auto& modifier : luckyWheelConfig.DaysModChange) {
    if (modifier.Day_One <= day && day <= modifier.Day_Two) Apply(modifier, entries);
  }
  for (const auto& modifier : luckyWheelConfig.HardMoneyModChange) {
    if (Holds(modifier.isMore, store.HardMoney(), modifier.countHardMoney)) Apply(modifier, entries);
  }
  for (const auto& modifier : luckyWheelConfig.MoneyModChange) {
    if (Holds(modifier.isMore, store.Money(), modifier.countMoney)) Apply(modifier, entries);
  }
  const int filled = FilledSlots();
  for (const auto& modifier : luckyWheelConfig.BoxModChange) {
    if (modifier.countBox == filled) Apply(modifier, entries);
  }
  return entries;
}

// Needs at least one reward row, since the picked entry is read without a check.
int FortuneWheelController::GenerateIdReward() const {
  auto entries = ModifiedChances();
  return entries[PickWeighted(entries, Dice().Fraction())].id;
}

RewardInfo FortuneWheelController::MakePrize(const LuckyWheelData& sector) const {
  switch (sector.rewardType) {
    case RewardTypeEnum::Item: {
      const int current = std::clamp(itemsController ? itemsController->CurrentLvlItem() : 1, 1, 10);
      // Rolls from one level below to one above, kept within 1 to 10. Level 5 gives 4 to 6, level
      // 1 gives 1 or 2, and level 10 gives 9 or 10.
      const int level =
          std::clamp(Dice().Range(std::clamp(current - 1, 1, 10), std::clamp(current + 1, 1, 10) + 1), 1, 10);
      return RewardInfo(RewardTypeEnum::Item, 1, sector.itemsType, sector.eventType, level);
    }
    case RewardTypeEnum::LootBox:
      // For a box the amount field carries the box type, not a count.
      return RewardInfo(RewardTypeEnum::LootBox, static_cast<int>(sector.typeBox));
    default: return RewardInfo(sector.rewardType, sector.valueReward);
  }
}

FortuneWheelController::SpinResult FortuneWheelController::Begin() {
  const int id = GenerateIdReward();
  const auto sectors = Sectors();
  PendingSpin spin;
  spin.idReward = id;
  if (id >= 0 && id < static_cast<int>(sectors.size())) spin.sector = sectors[static_cast<std::size_t>(id)];
  // The prize, including an item's level, is settled before the wheel turns, so showing the screen
  // again cannot change it.
  spin.prize = MakePrize(spin.sector);
  pendingSpin = spin;
  if (AchievementsController::IsAwake())
    AchievementsController::Instance().Increment(StatisticValues::RollRouleteN, 1);
  return SpinResult::Started;
}

FortuneWheelController::SpinResult FortuneWheelController::StartSpin() {
  // Checked before paying, so a second press during a spin costs nothing.
  if (pendingSpin) return SpinResult::AlreadySpinning;
  if (!SpendLuckySpin(1)) return SpinResult::NoSpins;
  return Begin();
}

FortuneWheelController::SpinResult FortuneWheelController::StartSpinForVideo() {
  if (pendingSpin) return SpinResult::AlreadySpinning;
  return Begin();
}

void FortuneWheelController::ReportPrize() {
  // The exchange marks the spin as reported and tells whether it already was. The spin itself
  // stays pending for ClaimPrize.
  if (!pendingSpin || std::exchange(pendingSpin->isReported, true)) return;
  GameAnalytics::SpinReward(pendingSpin->sector.rewardType, pendingSpin->sector.valueReward,
                            DataManager::Instance().LuckySpin());
}

bool FortuneWheelController::ClaimPrize() {
  if (!pendingSpin) return false;
  const PendingSpin spin = *pendingSpin;
  // Cleared before anything is granted, so a claim made again from within the reward's callbacks
  // finds nothing to grant.
  pendingSpin.reset();
  Log::Error("ID SECTOR= {}", spin.idReward);
  // Slots are checked now rather than at the start, as they may have filled while the wheel
  // turned.
  if (spin.prize.rewardType == RewardTypeEnum::LootBox && !BoxController::HasFreeSlot()) {
    AddLuckySpin(1);
    return true;
  }
  if (rewardController) rewardController->GetReward(spin.prize);
  return true;
}

}  // namespace verdantOrb
