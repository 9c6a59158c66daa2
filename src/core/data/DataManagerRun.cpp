// The planet run, its days and planet values, the ten-day growth window, planet statistics and
// achievement rewards.
#include "core/data/BalanceMath.h"
#include "core/data/DataManager.h"
#include "core/data/RecordLists.h"

namespace verdantOrb {
namespace {

// Limits the number of entries, not the span of day ids: CheckAchievements drops the front entry
// before appending to a full window.
constexpr size_t kGrowthWindowDays = 10;

// All of these are checked against the same window sum; the threshold comes from the row's
// HelperValue, not from the member name.
constexpr StatisticValues kGrowthStatistics[] = {
    StatisticValues::GrowthEcology1000ToDay10, StatisticValues::GrowthEcology5000ToDay10,
    StatisticValues::GrowthEcology10000ToDay10, StatisticValues::GrowthEcology50000ToDay10,
    StatisticValues::GrowthEcology100000ToDay10};

}  // namespace

Live<VerdantOrbData> DataManager::VerdantOrbData() const { return data->VerdantOrbData; }

// The id of the newest day, which the event, shield and block methods use as today.
int DataManager::LastDay() const { return data->VerdantOrbData->LastDayInfo->id; }

Live<DayInfoParameters> DataManager::LastDayInfo() const { return data->VerdantOrbData->LastDayInfo; }

float DataManager::MainParameter() const { return LastDayInfo()->MainParameter; }

// The change may be negative and is not clamped. With autoSave false, marking the data dirty is
// left to the caller.
void DataManager::ChangeLastMainParameter(float change, bool autoSave) {
  const auto day = LastDayInfo();
  day->MainParameter += change;
  paramterListeners.Tell(&IParameterListener::OnParameterChange, ParameterType::Main,
                         ParameterValue(day->MainParameter));
  paramterListeners.Tell(&IParameterListener::OnChangeLayerPlanet, day->InfoLayerPlanet);
  if (autoSave) SetDataDirty();
}

// With growth 8 and decline 3 the delta is 5; while recession is stopped, decline reads 0 and the
// delta is 8. The stored RecessionParameter is untouched, so the decline returns once no source
// stops it. Types without a case, such as GrowthBase, read 0.
ParameterValue DataManager::GetValueParameter(ParameterType type) const {
  const DayInfoParameters& day = *LastDayInfo();
  bool isDeclineStopped = false;
  // The results are combined with or, so a single stopping source is enough.
  recessionSources.Tell(
      [&](const IRecessionSource& source) { isDeclineStopped |= source.IsStoppingRecession(); });
  switch (type) {
    case ParameterType::Main: return day.MainParameter;
    case ParameterType::Growth: return day.GrowthParameter;
    case ParameterType::Decline: return isDeclineStopped ? 0.0f : day.RecessionParameter;
    case ParameterType::DeltaParameter:
      return isDeclineStopped ? day.GrowthParameter : day.GrowthParameter - day.RecessionParameter;
    default: return 0;
  }
}

void DataManager::InformListener() {
  // Goes through every member of the enum, so listeners are also told of types that
  // GetValueParameter answers with 0.
  for (const ParameterType type : MembersOf<ParameterType>()) InformListener(type);
  InformLayerListener();
}

void DataManager::InformListener(ParameterType type) {
  paramterListeners.Tell(&IParameterListener::OnParameterChange, type, GetValueParameter(type));
}

void DataManager::InformLayerListener() {
  paramterListeners.Tell(&IParameterListener::OnChangeLayerPlanet, LastDayInfo()->InfoLayerPlanet);
}

// Raises the id of the newest day in place and creates no day, so LastDay gives the new id from
// here on.
int DataManager::GenerateDateId() {
  int& id = LastDayInfo()->id;
  id = AddUnderCap(id, 1);
  SetDataDirty();
  return id;
}

void DataManager::PushNewDay(Live<DayInfoParameters> day) {
  if (!day) return;
  // The chain ends at the day before, also when a day names itself.
  if (day->lastDay) day->lastDay->lastDay = nullptr;
  // Must precede InformListener, which reads its values from LastDayInfo. The date moves last, so
  // date listeners already find the new day in place.
  data->VerdantOrbData->LastDayInfo = std::move(day);
  InformListener();
  AddDate(1);
}

// Keeps the date in memory and the saved one in step, and does so before the listeners are told.
void DataManager::AddDate(int days) {
  currentDate = currentDate.AddDays(days);
  data->PlayerData->CurrentDate = ToSavedDate(currentDate);
  dateListeners.Tell(&IDateListener::OnDateChange, currentDate);
  SetDataDirty();
}

void DataManager::SetNamePlanet(NamePlanet planet) {
  data->VerdantOrbData->NamePlanet = planet;
  SetDataDirty();
}

void DataManager::SetModeGame(ModeGame mode) {
  data->VerdantOrbData->ModeGame = mode;
  SetDataDirty();
}

// Sets the run up from the mode's template and informs the listeners only after the new start day
// is in place.
void DataManager::SaveStartParameters(NamePlanet planet, const RunStartInfo& mode) {
  verdantOrb::VerdantOrbData& run = *data->VerdantOrbData;
  run.NamePlanet = planet;
  run.ModeGame = mode.ModeGame;
  // A copy with its own layers, so that changes during the run do not reach the template.
  run.LastDayInfo = DayInfoParameters::CopyOf(mode.StartParameters);
  run.Money = mode.startMoney;
  run.StartParameter = mode.StartParameters.MainParameter;
  run.WinParameter = mode.WinParameter;
  run.LoseParameter = mode.LoseParameter;
  run.DefenseStateData = MakeLive<DefenseStateData>(0, mode.firstDefenseStage, PartDefenseEnum::One);
  // Must follow the copy, which brings along the template's own id; a run starts at day 0.
  run.LastDayInfo->id = 0;
  const int64_t now = ToSavedDate(engine::Now());
  data->PlayerData->CurrentDate = now;
  run.StartDate = now;
  InformListener();
  SetDataDirty();
}

// Stores a higher growth, but reports it only when an earlier maximum existed and the main
// parameter is above its start value. From 0, a growth of 5 is stored and returns false; a later 8
// can return true, and a second 8 returns false.
bool DataManager::NewGrowth(float growth) {
  verdantOrb::VerdantOrbData& run = *data->VerdantOrbData;
  // Written as a negated comparison so that NaN is rejected too.
  if (!(growth > run.MaxGrowth)) return false;
  const float old = std::exchange(run.MaxGrowth, growth);
  return old != 0 && MainParameter() > run.StartParameter;
}

void DataManager::SetListMainParameters(std::vector<float> mainParameters) {
  data->VerdantOrbData->MainParametersList = std::move(mainParameters);
  SetDataDirty();
}

void DataManager::AddListMainParameter(float mainParameter) {
  data->VerdantOrbData->MainParametersList.push_back(mainParameter);
  SetDataDirty();
}

// Books the growth under the day before the newest one, so with LastDay 11 it goes to day 10.
// Repeated calls for one day add to the same entry, then the sum of the window is checked against
// each growth statistic.
void DataManager::CheckAchievements(float growth) {
  const int windowDay = LastDay() - 1;
  auto& window = data->VerdantOrbData->LastGrowthTenDays;
  // The working list shares its records with the saved window, so growth added to an existing
  // entry shows in both.
  LastDeathTenDays.assign(window.begin(), window.end());
  const auto today =
      std::ranges::find_if(LastDeathTenDays, [&](const auto& entry) { return entry->IdDay == windowDay; });
  if (today != LastDeathTenDays.end()) {
    (*today)->Growth += growth;
  } else {
    if (LastDeathTenDays.size() >= kGrowthWindowDays) LastDeathTenDays.pop_front();
    LastDeathTenDays.push_back(MakeLive<GrowthLastDay>(windowDay, growth));
  }
  // Copies the list back, since appended and dropped entries exist only in the working list so
  // far.
  window.assign(LastDeathTenDays.begin(), LastDeathTenDays.end());
  float sum = 0;
  for (const auto& entry : window) sum += entry->Growth;
  for (const StatisticValues statistic : kGrowthStatistics) CheckAchievementWin(statistic, sum);
}

// Sources without a row for the statistic are skipped. Reaching the threshold exactly counts, and
// every call that reaches it increments again: with a HelperValue of 1000, sums of 1000 and 1200
// both do.
void DataManager::CheckAchievementWin(StatisticValues statistic, float value) {
  achievementSources.Tell([&](IAchievementSource& source) {
    const auto row = source.FirstRow(statistic);
    if (row && value >= static_cast<float>(row->HelperValue)) source.Increment(row->StatValue);
  });
}

bool DataManager::IsGetAchievement(AchievementNames achievement) const {
  return std::ranges::find(data->PlayerData->GetAchievement, achievement) !=
         data->PlayerData->GetAchievement.end();
}

// With autoSave it calls Save at once instead of marking the data dirty; without it, saving is up
// to the caller.
void DataManager::AddGetAchievement(AchievementNames achievement, bool autoSave) {
  data->PlayerData->GetAchievement.push_back(achievement);
  if (autoSave) Save();
}

// Planet and mode together form the key, so each pair has its own counters, created on first
// request.
Live<StatisticGame> DataManager::GetStatisticPlanet(NamePlanet planet, ModeGame mode) {
  return FindOrAppend(
      data->PlayerData->StatisticGame,
      [&](const StatisticGame& entry) { return entry.NamePlanet == planet && entry.ModeGame == mode; },
      [&] { return MakeLive<StatisticGame>(planet, mode); }, [this] { SetDataDirty(); });
}

void DataManager::StartStatisticPlanet(NamePlanet planet, ModeGame mode) {
  const auto record = GetStatisticPlanet(planet, mode);
  record->CountStartGame = AddUnderCap(record->CountStartGame, 1);
  SetDataDirty();
}

void DataManager::AddWinStatisticPlanet(NamePlanet planet, ModeGame mode) {
  const auto record = GetStatisticPlanet(planet, mode);
  record->CountCompleted = AddUnderCap(record->CountCompleted, 1);
  // Keeps starts from falling below wins: a first win without a recorded start leaves both counts
  // at 1.
  record->CountStartGame = std::max(record->CountStartGame, record->CountCompleted);
  SetDataDirty();
}

}  // namespace verdantOrb
