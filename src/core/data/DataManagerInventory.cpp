// Ammunition and gun levels, tutorial steps, permanent bonuses, stored items, items in force and loot boxes.
#include "core/data/BalanceMath.h"
#include "core/data/DataManager.h"
#include "core/data/RecordLists.h"

namespace verdantOrb {
namespace {

// A stack is identified by item, event type and level together; count is not part of the key. The
// arguments are captured by value, so the predicate may outlive this call.
auto IsStack(ItemsTypeEnum item, EventPlayerType eventType, int level) {
  return [=](const ItemInfoSave& stack) {
    return stack.item == item && stack.eventType == eventType && stack.lvl == level;
  };
}

}  // namespace

Live<BulletInformation> DataManager::BulletInfo() const { return data->VerdantOrbData->BulletInformation; }

int DataManager::Bullet() const { return BulletInfo()->Bullet; }

// The sum is formed in 64 bits so it cannot overflow, then clamped to 0 and the maximum. With 90
// of 100 in stock, adding 30 gives 100 and adding -200 gives 0. A negative maximum counts as 0,
// because std::clamp needs its lower bound not to exceed the upper one.
void DataManager::AddBullet(int count) {
  BulletInformation& bullets = *BulletInfo();
  const int64_t sum = int64_t{bullets.Bullet} + count;
  const int stock = static_cast<int>(std::clamp<int64_t>(sum, 0, std::max(bullets.MaxBullet, 0)));
  Store(bullets.Bullet, stock, bulletListeners, &IBulletListener::OnBulletChange, true);
  SetDataDirty();
}

bool DataManager::SpendBullet(int count) {
  // A refused spend returns before the data is marked dirty.
  if (!Spend(BulletInfo()->Bullet, count, bulletListeners, &IBulletListener::OnBulletChange)) return false;
  SetDataDirty();
  return true;
}

bool DataManager::CheckForSpendBullet(int count) const { return Bullet() >= count; }

// Compares with >= so that a stock above the maximum also counts as full.
bool DataManager::IsFullBullet() const { return Bullet() >= BulletInfo()->MaxBullet; }

void DataManager::SetMaxBullet(int maxBullet) {
  BulletInformation& bullets = *BulletInfo();
  bullets.MaxBullet = maxBullet;
  if (bullets.Bullet >= maxBullet) bullets.Bullet = maxBullet;
  // Adding 0 reruns the clamp against the new maximum and passes the stock to Store along with the
  // listeners. A maximum of -5 makes the stock -5 on the line above, and this call brings it to 0.
  AddBullet(0);
}

void DataManager::CreateTimeRepairBullet() {
  BulletInfo()->TimeStartRepair = ToSavedDate(engine::Now());
  SetDataDirty();
}

// The moment at which the repair started, in saved date form; elapsed or remaining time has to be
// worked out by the caller.
int64_t DataManager::GetTimerBullet() const { return BulletInfo()->TimeStartRepair; }

void DataManager::UpgradeBullet() {
  // Taken by reference so that the assignment below writes into the saved record.
  int& level = data->PlayerData->InfoGunData->LvlBullet;
  level = AddUnderCap(level, 1);
  SetDataDirty();
}

void DataManager::UpgradeGun() {
  int& level = data->PlayerData->InfoGunData->LvlGun;
  level = AddUnderCap(level, 1);
  SetDataDirty();
}

// A step asked about for the first time gets a record that is not completed, so IsCompletedTutor
// can read the result without a null test.
Live<InfoTutor> DataManager::GetInfoTutor(StepTutorEnum step) {
  return FindOrAppend(
      data->PlayerData->InfoTutors, OfType(&InfoTutor::stepTutor, step),
      [step] { return MakeLive<InfoTutor>(step, false); }, [this] { SetDataDirty(); });
}

bool DataManager::IsCompletedTutor(StepTutorEnum step) { return GetInfoTutor(step)->isCompleted; }

// A new record is born completed; the assignment after the lookup completes one that GetInfoTutor
// had already added as open.
void DataManager::SetCompletedTutor(StepTutorEnum step) {
  FindOrAppend(data->PlayerData->InfoTutors, OfType(&InfoTutor::stepTutor, step), [step] {
    return MakeLive<InfoTutor>(step, true);
  })->isCompleted = true;
  SetDataDirty();
}

// Missing bonuses start at level 0, so the first BonusLevelUp counts from 0, whereas a player
// event counts from 1.
Live<BonusStaticDate> DataManager::GetStaticBonusDate(BonusStaticType type) {
  return FindOrAppend(
      data->PlayerData->BonusStaticDates, OfType(&BonusStaticDate::bonusType, type),
      [type] { return MakeLive<BonusStaticDate>(type, 0); }, [this] { SetDataDirty(); });
}

int DataManager::GetLevel(BonusStaticType type) { return GetStaticBonusDate(type)->Lvl; }

void DataManager::SetLevelBonus(BonusStaticType type, int level) {
  FindOrAppend(data->PlayerData->BonusStaticDates, OfType(&BonusStaticDate::bonusType, type), [&] {
    return MakeLive<BonusStaticDate>(type, level);
  })->Lvl = level;
  SetDataDirty();
}

void DataManager::BonusLevelUp(BonusStaticType type) { SetLevelBonus(type, AddUnderCap(GetLevel(type), 1)); }

// Merges into the stack with the same item, event type and level, or appends a new one that takes
// the count unchanged. The merged count is summed in 64 bits and held within the int range.
void DataManager::AddItem(ItemsTypeEnum item, EventPlayerType eventType, int count, int level) {
  auto& stacks = data->PlayerData->ItemSave;
  if (const auto stack = FindEntry(stacks, IsStack(item, eventType, level))) {
    stack->count = static_cast<int>(std::clamp<int64_t>(int64_t{stack->count} + count, INT32_MIN, INT32_MAX));
  } else {
    stacks.push_back(MakeLive<ItemInfoSave>(item, eventType, count, level));
  }
  SetDataDirty();
}

// A stack never stays behind with nothing in it: from a stack of 3, removing 1 leaves 2, while
// removing 3 or 5 erases it. An unknown stack is ignored.
void DataManager::RemoveItem(ItemsTypeEnum item, EventPlayerType eventType, int count, int level) {
  auto& stacks = data->PlayerData->ItemSave;
  const auto stack = std::ranges::find_if(
      stacks, [&](const auto& entry) { return IsStack(item, eventType, level)(*entry); });
  if (stack != stacks.end()) {
    // Computed in 64 bits because a negative count raises the rest, which is also why the store
    // below is capped at INT32_MAX.
    const int64_t rest = int64_t{(*stack)->count} - count;
    if (rest <= 0) {
      stacks.erase(stack);
    } else {
      (*stack)->count = static_cast<int>(std::min<int64_t>(rest, INT32_MAX));
    }
  }
  SetDataDirty();
}

// Returns null when the same item, event type and level is already in force; the running entry
// then keeps its days. Different levels of one item can be in force side by side.
Live<ItemActivated> DataManager::ActivateItem(ItemsTypeEnum item, EventPlayerType eventType, int level,
                                              int idStartDay, int idEndDay) {
  auto& active = data->VerdantOrbData->ItemActivated;
  const bool isInForce =
      FindEntry(active, [&](const verdantOrb::ItemActivated& entry) {
        return entry.ItemsType == item && entry.LvlStart == level && entry.EventType == eventType;
      }) != nullptr;
  if (isInForce) return nullptr;
  auto entry =
      active.emplace_back(MakeLive<verdantOrb::ItemActivated>(item, eventType, idStartDay, idEndDay, level));
  SetDataDirty();
  return entry;
}

// Level is not part of this match; one entry is removed, the first in list order.
void DataManager::DeactivateItem(ItemsTypeEnum item, EventPlayerType eventType) {
  auto& active = data->VerdantOrbData->ItemActivated;
  const auto found = std::ranges::find_if(
      active, [&](const auto& entry) { return entry->ItemsType == item && entry->EventType == eventType; });
  if (found != active.end()) active.erase(found);
  SetDataDirty();
}

// Matches by item and level whatever the event type, and yields the first such entry or null.
Live<ItemActivated> DataManager::GetInfoActivateItem(ItemsTypeEnum item, int level) const {
  return FindEntry(data->VerdantOrbData->ItemActivated, [&](const verdantOrb::ItemActivated& entry) {
    return entry.ItemsType == item && entry.LvlStart == level;
  });
}

// Fills the first empty slot and returns its position in the list, or -1 when none is free.
// RemoveBox and ChangeTimeBox search by box id instead; the two agree for the slots from
// NewBoxSlots, which are numbered from 0 in list order.
int DataManager::AddBox(TypeBoxEnum box, int openSecond) {
  const auto& slots = data->PlayerData->BoxDates;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]->typeBox != TypeBoxEnum::None) continue;
    slots[i]->UpdateBox(box, SavedDateFromNow(openSecond), openSecond);
    SetDataDirty();
    return static_cast<int>(i);
  }
  return -1;
}

// Replaces the slot with a fresh one of the same id instead of erasing it, so the other boxes keep
// their positions. An unknown id or an already empty slot returns false.
bool DataManager::RemoveBox(int id) {
  auto& slots = data->PlayerData->BoxDates;
  const auto slot = std::ranges::find_if(slots, [id](const auto& box) { return box->id == id; });
  if (slot == slots.end() || (*slot)->typeBox == TypeBoxEnum::None) return false;
  *slot = MakeLive<BoxData>(id);
  SetDataDirty();
  return true;
}

// Shifts the stored opening moment, so a negative value opens the box sooner: -600 turns 12:00
// into 11:50. Unknown ids are ignored.
void DataManager::ChangeTimeBox(int idBox, int addSecond) {
  const auto slot =
      FindEntry(data->PlayerData->BoxDates, [idBox](const BoxData& box) { return box.id == idBox; });
  if (!slot) return;
  slot->timeOpen = ToSavedDate(FromSavedDate(slot->timeOpen).AddSeconds(addSecond));
  SetDataDirty();
}

// Adds a missing slot on demand, but only up to kBoxSlots; beyond that an unknown id yields null.
Live<BoxData> DataManager::GetInfoBox(int id) {
  auto& slots = data->PlayerData->BoxDates;
  if (auto slot = FindEntry(slots, [id](const BoxData& box) { return box.id == id; })) return slot;
  if (slots.size() >= PlayerData::kBoxSlots) return nullptr;
  auto slot = slots.emplace_back(MakeLive<BoxData>(id));
  SetDataDirty();
  return slot;
}

}  // namespace verdantOrb
