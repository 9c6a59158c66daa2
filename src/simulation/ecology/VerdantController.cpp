/*
 * Computes one day at a time from the last stored day and pushes the result to DataManager. Init
 * builds the modificators and events from a ModeInfo whose event lists are already filled, and
 * must run before GenerateDay. A day passes through base modificators, event selection, event
 * effects, final modificators and the restriction, all editing one record. The pause between game
 * events is kept in the store; the fields here are a copy, reloaded after each start.
 */
#include "simulation/ecology/VerdantController.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/data/SavedDate.h"
#include "services/achievements/AchievementsController.h"
#include "simulation/ecology/WeightedPick.h"

namespace verdantOrb {

namespace {

/// The events whose type is in the day's list, in model order, once per matching entry.
template <class Event, class Type>
void ListOfDay(const std::vector<std::unique_ptr<Event>>& events, const std::vector<Type>& types,
               std::vector<Event*>& out) {
  out.clear();
  for (const auto& event : events) {
    const auto matches = std::ranges::count(types, event->Type());
    for (std::ptrdiff_t i = 0; i < matches; ++i) out.push_back(event.get());
  }
}

}  // namespace

void VerdantController::OnCreate() { DataManager::Instance().AddRecessionSource(*this); }

void VerdantController::OnDestroy() {
  if (Singleton<DataManager>::IsAwake()) DataManager::Instance().RemoveRecessionSource(*this);
}

void VerdantController::Init(const ModeInfo& modeInfo) {
  countDay = 0;
  CountMultiplier = 1;
  koefLayer = modeInfo.KoefLowInfoLayerPlanet;
  baseModificators.clear();
  for (const auto& config : modeInfo.BaseModificatorConfigs) {
    if (auto mod = config->CreateMod()) baseModificators.push_back(std::move(mod));
  }
  restrictionModificator =
      modeInfo.RestrictionModificatorConfig ? (*modeInfo.RestrictionModificatorConfig)->CreateMod() : nullptr;
  finalModificators.clear();
  for (const auto& config : modeInfo.FinalModificatorConfigs) {
    if (auto mod = config->CreateMod()) finalModificators.push_back(std::move(mod));
  }
  eventsPlayer.clear();
  for (const auto& config : modeInfo.EventPlayerConfigs) {
    auto& event = eventsPlayer.emplace_back(config->CreateEvent());
    // An event can come out of CreateEvent already active; its chip is then put back on the
    // screen.
    if (event->IsActive()) event->DisplayInfo();
  }
  eventsGame.clear();
  for (const auto& config : modeInfo.EventGameConfigs) {
    auto& event = eventsGame.emplace_back(config->CreateEvent());
    if (event->IsActive()) event->DisplayInfo();
  }
  LoadGameEventCondition();
}

void VerdantController::LoadGameEventCondition() {
  const auto& condition = *DataManager::Instance().VerdantOrbData()->EventGameConditionStart;
  timeNeedGameEvent = FromSavedDate(condition.TimerGameEvent);
  dayNeedGameEvent = condition.IdDayCanStart;
}

Live<DayInfoParameters> VerdantController::GenerateDay() {
  auto& store = DataManager::Instance();

  // The new record shares the previous day's layers, so every change below is one of the planet.
  const auto last = store.LastDayInfo();
  currentDay = MakeLive<DayInfoParameters>(last->MainParameter, last->GrowthParameterBase,
                                           last->RecessionParameterBase, last->InfoLayerPlanet);
  DayInfoParameters& day = *currentDay;
  day.id = store.GenerateDateId();
  day.lastDay = last;

  for (const auto& mod : baseModificators) {
    if (mod->NeedToActivate(day)) mod->Calculate(day);
  }
  // Scaled once, after the last base modificator, so each of them sees growth and decline before
  // these factors.
  day.GrowthParameter *= day.KoefGrowthMod;
  day.RecessionParameter *= day.KoefRecessionMod;

  for (const auto& event : eventsPlayer) {
    if (event->NeedToActivate(day)) day.EventPlayerActivated.push_back(event->Type());
  }

  candidates.clear();
  for (const auto& event : eventsGame) {
    if (event->IsActive()) {
      day.EventGameActivated.push_back(event->Type());
    } else if (event->NeedToActivate(day)) {
      candidates.push_back(event->Type());
    }
  }
  // Both pauses must be over, by clock and by day. The day test is strict: with 140 stored, day
  // 141 is the first that can start an event. The draw needs at least one row, hence the last
  // test.
  if (timeNeedGameEvent - ProfileNow() < 0 && dayNeedGameEvent < day.id && !candidates.empty()) {
    StartGameEvent(day, candidates);
  }

  // Listed after the draw, so an event that starts today already affects today. The daily effects
  // all run before the first Prepare.
  ListOfDay(eventsPlayer, day.EventPlayerActivated, dayPlayerEvents);
  ListOfDay(eventsGame, day.EventGameActivated, dayGameEvents);
  for (auto* event : dayPlayerEvents) event->EveryDayEffect(day);
  for (auto* event : dayGameEvents) event->EveryDayEffect(day);
  for (const auto& mod : finalModificators) mod->Prepare(day);
  for (auto* event : dayPlayerEvents) event->Prepare(day);
  for (auto* event : dayGameEvents) event->Prepare(day);

  // Listed again because the calls above get the day by reference and can change its activated
  // lists.
  ListOfDay(eventsPlayer, day.EventPlayerActivated, dayPlayerEvents);
  ListOfDay(eventsGame, day.EventGameActivated, dayGameEvents);
  for (auto* event : dayPlayerEvents) {
    if (event->NeedToDeactivate(day)) onDeleteEventChip(event->Type());
  }
  for (auto* event : dayGameEvents) event->NeedToDeactivate(day);
  for (const auto& mod : finalModificators) {
    if (mod->NeedToActivate(day)) mod->Calculate(day);
  }
  // Comes after the final modificators, so whatever they did to growth is multiplied too; decline
  // is left alone.
  day.GrowthParameter *= CountMultiplier;
  if (restrictionModificator) restrictionModificator->Prepare(day);
  // With decline stopped, no layer changes and nothing is subtracted: from 50, growth 3 and
  // decline 5 end the day at 53, otherwise at 48. The layer test compares the two before the
  // restriction's Calculate can alter them.
  if (StoppingRecession) {
    if (restrictionModificator) restrictionModificator->Calculate(day);
    day.MainParameter = last->MainParameter + day.GrowthParameter;
  } else {
    if (day.RecessionParameter > day.GrowthParameter) ChangeLayerOnDecline(day);
    if (restrictionModificator) restrictionModificator->Calculate(day);
    day.MainParameter = last->MainParameter + day.GrowthParameter - day.RecessionParameter;
  }
  // The day's decline is what enters the ten-day window.
  store.CheckAchievements(day.RecessionParameter);
  CountLayerStatistics(*day.InfoLayerPlanet);

  store.PushNewDay(currentDay);

  // The count restarts after each report, so with 14 the 14th and 28th days since Init report.
  if (++countDay >= daySendAnalytics) {
    onDayReport(DayReport{day.id, day.MainParameter, day.GrowthParameter - day.RecessionParameter,
                          store.Money(), store.HardMoney()});
    countDay = 0;
  }
  return currentDay;
}

void VerdantController::StartGameEvent(DayInfoParameters& day, const std::vector<EventGameType>& types) {
  std::vector<CalculateEventGame> rows;
  for (std::size_t i = 0; i < eventsGame.size(); ++i) {
    if (std::ranges::find(types, eventsGame[i]->Type()) != types.end()) {
      rows.emplace_back(static_cast<int>(i), eventsGame[i]->GetChance());
    }
  }
  const auto& winner = rows[PickWeighted(rows, Dice().Fraction())];
  auto& event = *eventsGame[static_cast<std::size_t>(winner.id)];
  event.Activate();
  day.EventGameActivated.push_back(event.Type());
  // Closes the gate for the next start: on day 100, bounds of 40 and 80 give a day from 140 to
  // 179. Without the reload below, GenerateDay would go on testing the old pause.
  DataManager::Instance().SetConditionGameEventStart(
      secondNextGameEvent, day.id + Dice().Range(dayMinNextGameEvent, dayMaxNextGameEvent));
  LoadGameEventCondition();
}

// Scales one drawn layer and leaves the other three. The draw gives 0 to 3, so `default` is the
// clouds. With a factor of 0.9 a layer at 0.5 drops to 0.45; a factor of 1 changes nothing.
void VerdantController::ChangeLayerOnDecline(DayInfoParameters& day) {
  InfoLayer& layers = *day.InfoLayerPlanet;
  switch (Dice().Range(0, 4)) {
    case 0: layers.LayerGround *= koefLayer.LayerGround; break;
    case 1: layers.LayerWater *= koefLayer.LayerWater; break;
    case 2: layers.LayerAir *= koefLayer.LayerAir; break;
    default: layers.LayerClouds *= koefLayer.LayerClouds; break;
  }
}

// The tests are independent, so one day can count several statistics, while layers strictly
// between 0 and 1 count none. The signal is raised even when the achievements are not awake.
void VerdantController::CountLayerStatistics(const InfoLayer& layers) {
  const auto count = [this](StatisticValues statistic) {
    if (AchievementsController::IsAwake()) AchievementsController::Instance().Increment(statistic, 1);
    onStatistic(statistic);
  };
  if (layers.LayerAir >= 1 && layers.LayerClouds >= 1) count(StatisticValues::ClearSky);
  if (layers.LayerWater <= 0) count(StatisticValues::ClearWater);
  if (layers.LayerGround >= 1) count(StatisticValues::ClearGround);
  if (layers.LayerAir <= 0 && layers.LayerClouds <= 0) count(StatisticValues::DirtySky);
  if (layers.LayerWater >= 1) count(StatisticValues::DirtyWater);
  if (layers.LayerGround <= 0) count(StatisticValues::DirtyGround);
}

void VerdantController::ActivateEvent(EventPlayerType eventPlayerType, int levelEvent) {
  const auto found =
      std::ranges::find_if(eventsPlayer, [&](const auto& event) { return event->Type() == eventPlayerType; });
  if (found != eventsPlayer.end()) (*found)->Activate(levelEvent);
}

void VerdantController::ActivateMultiplier(bool isActivate, float countMultiplier) {
  CountMultiplier = isActivate ? countMultiplier : 1;
}

void VerdantController::ActivateStopRecession(bool isActivate) { StoppingRecession = isActivate; }

}  // namespace verdantOrb
