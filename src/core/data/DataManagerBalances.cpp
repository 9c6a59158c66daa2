// Money, crystals, free spins, the game-mode counters and the timers.
#include "core/data/BalanceMath.h"
#include "core/data/DataManager.h"
#include "core/data/RecordLists.h"

namespace verdantOrb {
namespace {

// Counted from the moment the last spin is spent.
constexpr float kSpinsReturnSeconds = 3600;

}  // namespace

// Stores the value as given, without the cap, and tells the listeners even when it is unchanged.
void DataManager::SetBalance(int64_t& balance, int64_t value, const ListenerList<IMoneyListener>& listeners) {
  Store(balance, value, listeners, &IMoneyListener::OnMoneyChange, true);
  SetDataDirty();
}

// An add that would reach the cap is refused whole, not cut down, and the listeners hear nothing.
// At 2147483000 there is room for less than 647: adding 646 gives 2147483646, adding 647 changes
// nothing.
void DataManager::AddBalance(int64_t& balance, int64_t amount,
                             const ListenerList<IMoneyListener>& listeners) {
  Store(balance, AddUnderCap(balance, amount), listeners, &IMoneyListener::OnMoneyChange, false);
  SetDataDirty();
}

// A balance too small leaves everything as it was, with no save scheduled. The whole balance may
// be spent: 100 from 100 leaves 0.
bool DataManager::SpendBalance(int64_t& balance, int64_t amount,
                               const ListenerList<IMoneyListener>& listeners) {
  if (!Spend(balance, amount, listeners, &IMoneyListener::OnMoneyChange)) return false;
  SetDataDirty();
  return true;
}

Live<PlayerData> DataManager::PlayerData() const { return data->PlayerData; }

// Money belongs to the planet run and is replaced by NewGame.
int64_t DataManager::Money() const { return data->VerdantOrbData->Money; }
void DataManager::SetMoney(int64_t money) { SetBalance(data->VerdantOrbData->Money, money, moneyListeners); }
void DataManager::AddMoney(int64_t amount) {
  AddBalance(data->VerdantOrbData->Money, amount, moneyListeners);
}
bool DataManager::CheckForSpend(int64_t amount) const { return Money() >= amount; }
bool DataManager::SpendMoney(int64_t amount) {
  return SpendBalance(data->VerdantOrbData->Money, amount, moneyListeners);
}

// Crystals belong to the player and outlive a planet run.
int64_t DataManager::HardMoney() const { return data->PlayerData->HardMoney; }
void DataManager::SetHardMoney(int64_t hardMoney) {
  SetBalance(data->PlayerData->HardMoney, hardMoney, hardMoneyListeners);
}
void DataManager::AddHardMoney(int64_t amount) {
  AddBalance(data->PlayerData->HardMoney, amount, hardMoneyListeners);
}
bool DataManager::CheckForSpendHard(int64_t amount) const { return HardMoney() >= amount; }
bool DataManager::SpendHardMoney(int64_t amount) {
  return SpendBalance(data->PlayerData->HardMoney, amount, hardMoneyListeners);
}

int DataManager::LuckySpin() const { return data->PlayerData->LuckyWheelInformation->LuckySpins; }

// Unlike money, listeners are told even when the cap refused the add; they then get the same
// number as new and old.
void DataManager::AddLuckySpin(int count) {
  int& spins = data->PlayerData->LuckyWheelInformation->LuckySpins;
  Store(spins, AddUnderCap(spins, count), luckySpinListeners, &ILuckySpinListener::OnLuckySpinChange, true);
  SetDataDirty();
}

bool DataManager::CheckForSpendLuckySpin(int count) const { return LuckySpin() >= count; }

// Does the steps of Spend by hand, because the timer has to be set between storing the count and
// telling the listeners, who can then already read the new return time. With 1 spin left, spending
// 1 stores 0, starts the hour and tells (0, 1).
bool DataManager::SpendLuckySpin(int count) {
  int& spins = data->PlayerData->LuckyWheelInformation->LuckySpins;
  int rest = spins;
  if (!SpendFrom(rest, count)) return false;
  const int old = std::exchange(spins, rest);
  if (spins <= 0) SetLuckySpinTime(kSpinsReturnSeconds);
  luckySpinListeners.Tell(&ILuckySpinListener::OnLuckySpinChange, rest, old);
  SetDataDirty();
  return true;
}

// Saves the moment the wait ends rather than the seconds left, so nothing has to count it down.
void DataManager::SetLuckySpinTime(float seconds) {
  data->PlayerData->LuckyWheelInformation->TimerLucky = SavedDateFromNow(seconds);
  SetDataDirty();
}

void DataManager::SetLuckyDisplayTime(float seconds) {
  data->PlayerData->LuckyWheelInformation->TimerDisplayLucky = SavedDateFromNow(seconds);
  SetDataDirty();
}

void DataManager::SetNewRewardLuckyWheel(std::vector<Live<LuckyWheelData>> rewards) {
  data->PlayerData->LuckyWheelInformation->LuckyWheelReward = std::move(rewards);
  SetDataDirty();
}

// A lookup can add a record and so mark the profile dirty, which is why the queries built on it
// are not const.
Live<GameModeData> DataManager::GetModeInfo(ModeGame mode) {
  return FindOrAppend(
      data->PlayerData->GameModeData, OfType(&GameModeData::TypeModeGame, mode),
      [mode] { return MakeLive<GameModeData>(mode); }, [this] { SetDataDirty(); });
}

bool DataManager::IsOpenMode(ModeGame mode) { return GetModeInfo(mode)->isOpen; }

// The record is changed in place, and listeners get that live record rather than an old and a new
// count.
void DataManager::AddCountMode(ModeGame mode, int count) {
  const auto record = GetModeInfo(mode);
  record->countMode = AddUnderCap(record->countMode, count);
  modeListeners.Tell(&IModeGameListener::OnModeChange, record);
  SetDataDirty();
}

bool DataManager::CheckForSpendMode(ModeGame mode, int count) {
  return GetModeInfo(mode)->countMode >= count;
}

// An open mode costs nothing: it succeeds with the counter untouched and no listener told.
// Otherwise a counter of 3 pays 2 and keeps 1, while a price of 4 returns false and changes
// nothing.
bool DataManager::SpendMode(ModeGame mode, int count) {
  const auto record = GetModeInfo(mode);
  if (record->isOpen) return true;
  if (!SpendFrom(record->countMode, count)) return false;
  modeListeners.Tell(&IModeGameListener::OnModeChange, record);
  SetDataDirty();
  return true;
}

// The new time is stored before the signal runs, so handlers read the updated value.
void DataManager::UpdateTimerAds(float seconds) {
  data->PlayerData->TimerAds = SavedDateFromNow(seconds);
  if (UpdateTimeAdsAction.IsConnected()) UpdateTimeAdsAction();
  SetDataDirty();
}

void DataManager::SetNewTimerSale(int sale, float seconds) {
  data->PlayerData->IdSale = sale;
  data->PlayerData->TimerSale = SavedDateFromNow(seconds);
  SetDataDirty();
}

// The date is kept as text. Without `autoSave` both values change in memory only, until something
// else causes a write; with it the save is deferred, not immediate.
void DataManager::SetNextDailyDay(engine::DateTime next, int day, bool autoSave) {
  data->PlayerData->DailyReward->Day = day;
  data->PlayerData->DailyReward->NextDaySession = SavedDateText(next);
  if (autoSave) SetDataDirty();
}

}  // namespace verdantOrb
