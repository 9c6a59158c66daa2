/*
 * Carries out the four kinds of defence stage. A shared template enters the saved part, moves on
 * when its days are used up and writes each move to the save. The daily effects differ: satellites
 * are placed once per part, rockets launch by a dice roll, and the shield and plant protection
 * share one window routine, steered by tables of member pointers.
 */
#include "planet/defense/DefenseStates.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "engine/base/Random.h"
#include "planet/defense/DefensePlanetController.h"
#include "planet/view/Planet3D.h"

namespace verdantOrb {
namespace {

DataManager& Store() { return DataManager::Instance(); }

const DefenseStateData& SavedStage() { return *Store().VerdantOrbData()->DefenseStateData; }

/// What the shield and plant protection each have of their own: the saved window, its schedule, and what
/// the planet and the listeners are told.
template <class Listener>
struct WindowStage {
  const DefenseWindowData& (*record)();
  DefenseWindow (*schedule)(const HelperActivateWindow&, int);
  void (DataManager::*save)(int, int);
  void (Planet3D::*raise)();
  void (Planet3D::*lower)();
  void (Listener::*enable)(bool);
  void (Listener::*activate)(bool);
  void (Listener::*value)(float);
  void (Listener::*days)(int);
};

/// A new window on the first day after the last one ended.
template <class Listener>
void ScheduleWindow(const WindowStage<Listener>& stage, const HelperActivateWindow& helper, int day) {
  if (stage.record().EndDayId >= day) return;
  const DefenseWindow window = stage.schedule(helper, day);
  (Store().*stage.save)(window.start, window.count);
}

/// The day in or out of the saved window, told to the planet and the listeners. Every listener gets one
/// call before any gets the next.
template <class Listener>
void ApplyWindow(const WindowStage<Listener>& stage, int day, Planet3D* planet,
                 const engine::ListenerList<Listener>& listeners) {
  listeners.Tell(stage.enable, true);
  const DefenseWindowData& window = stage.record();
  const int start = window.StartDayId;
  const int end = window.EndDayId;
  const bool isIn = day >= start && day <= end;
  if (planet) (planet->*(isIn ? stage.raise : stage.lower))();
  listeners.Tell(stage.activate, isIn);
  if (!isIn) {
    // With CurrentDay 10 and a start on day 15, day 12 gives 1 - 2/5 = 0.6, and day 14, the eve,
    // gives 1.
    listeners.Tell(stage.value,
                   1.f - static_cast<float>(start - day - 1) / static_cast<float>(start - window.CurrentDay));
    return;
  }
  // A window from day 15 to day 18 gives 3/3 = 1 with 4 days left on day 15, and 0 with 1 day left
  // on day 18.
  listeners.Tell(stage.value, static_cast<float>(end - day) / static_cast<float>(end - start));
  listeners.Tell(stage.days, end - day + 1);
}

int Until(const HelperActivateWindow& helper, int day) {
  // Integer division takes one day off the wait for each full activateM days: with activateN 10
  // and activateM 20, day 45 gives 45 + 10 - 2 = 53.
  return day + helper.activateN - day / helper.activateM;
}

}  // namespace

DefenseWindow ShieldWindow(const HelperActivateShield& helper, int day) {
  // With activateN 10 and timeM 7, day 45 gives 35 / 7 + 1 = 6 days.
  return {Until(helper, day), (day - helper.activateN) / helper.timeM + 1};
}

DefenseWindow PlantProtectionWindow(const HelperActivatePlantProtection& helper, int day) {
  return {Until(helper, day), (day - helper.timeN) / helper.timeM + 2};
}

void DefenseState::Init(const DefenseConfig& config) {
  baseConfig = &config;
  BaseInit(config);
}

void DefenseState::AddedLastState(const std::vector<DefenseState*>& states) {
  lastDefenseState.clear();
  const auto& included = baseConfig->IncludeDefenseState;
  for (DefenseState* state : states) {
    if (std::ranges::find(included, state->stateType()) != included.end()) lastDefenseState.push_back(state);
  }
}

void DefenseState::LastEffect(int currentDay) {
  // Runs just the BaseEffect of the included stages, not their own LastEffect, so stages that
  // include each other cannot loop.
  for (DefenseState* state : lastDefenseState) state->BaseEffect(currentDay);
}

Planet3D* DefenseState::Planet() const { return controller ? controller->Planet() : nullptr; }

template <class Config>
bool DefensePartsState<Config>::CheckNextState(int startDay, int currentDay) {
  // A part of 5 days begun on day 10 lasts through day 14 and is over on day 15.
  if (!currentPart || currentDay - startDay < currentPart->dayToNextStep) return false;
  const auto& parts = selfConfig->partToNextStep;
  const auto found = std::ranges::find(parts, currentPart->PartDefenseEnum, &Part::PartDefenseEnum);
  const auto next = found + 1;
  // With no next stage named, the stage stays in its last part and answers false from then on.
  if (next >= parts.end()) return nextStateType() != StateDefenseEnum::None;
  currentPart = &*next;
  Store().SetPartStateDefense(currentDay, stateType(), currentPart->PartDefenseEnum);
  OnPartChanged();
  return false;
}

template <class Config>
void DefensePartsState<Config>::OnStart() {
  const auto& parts = selfConfig->partToNextStep;
  const auto saved = std::ranges::find(parts, SavedStage().PartNextDefense, &Part::PartDefenseEnum);
  currentPart = saved != parts.end() ? &*saved : &LastPart();
  // A resumed stage finds its own type in the save and leaves the start day alone, so the part
  // goes on counting from where it was.
  if (SavedStage().StateDefense != stateType()) {
    Store().SetPartStateDefense(Store().LastDay(), stateType(), currentPart->PartDefenseEnum);
  }
  EnterEffects(Store().LastDay());
}

template <class Config>
void DefensePartsState<Config>::OnFinish() {
  // Without a current part, PartOrLast falls back to the last one when a later stage includes this
  // one.
  currentPart = nullptr;
  Store().SetPartStateDefense(Store().LastDay(), stateType(), PartDefenseEnum::One);
}

template <class Config>
void DefensePartsState<Config>::CheckNextState(int& countDay) {
  for (const Part& part : selfConfig->partToNextStep) {
    if (countDay <= 0) continue;
    // With 18 days against parts of 10 and 20, the first leaves 8 and the second -12, so the
    // second is saved, starting on the last day rather than 8 days back.
    countDay -= part.dayToNextStep;
    if (countDay <= 0) Store().SetPartStateDefense(Store().LastDay(), stateType(), part.PartDefenseEnum);
  }
}

template <class Config>
std::vector<PartNextDefenseState> DefensePartsState<Config>::GetParts() const {
  return {selfConfig->partToNextStep.begin(), selfConfig->partToNextStep.end()};
}

template <class Config>
const typename Config::PartType& DefensePartsState<Config>::PartOrLast() {
  if (!currentPart) currentPart = &LastPart();
  return *currentPart;
}

// The template's members are defined in this file, so a new config type needs its own line here
// before other files can link to it.
template class DefensePartsState<BasicStateConfig>;
template class DefensePartsState<ShieldConfig>;
template class DefensePartsState<RocketConfig>;
template class DefensePartsState<PlantProtectionConfig>;

void BasicState::BaseEffect(int /*currentDay*/) {
  if (isActivate) return;
  isActivate = true;
  const int count = PartOrLast().satelliteCount;
  if (Planet3D* planet = Planet()) planet->CreateSatellite(count);
}

void BasicState::EnterEffects(int day) {
  isActivate = false;
  BaseEffect(day);
}

void BasicState::OnFinish() {
  DefensePartsState::OnFinish();
  if (Planet3D* planet = Planet()) planet->DeleteSatellite();
  // Cleared so that a later stage that includes this one can put the satellites back, with the
  // last part's count.
  isActivate = false;
}

// SetStartShield stands here twice: the field's type picks the overload, float for the share, then
// int for the days.
const WindowStage<IShieldStateListener> kShieldWindow{
    []() -> const DefenseWindowData& { return *Store().VerdantOrbData()->ShieldStateData; },
    ShieldWindow,
    &DataManager::SetShieldData,
    &Planet3D::StartShield,
    &Planet3D::StopShield,
    &IShieldStateListener::StartShield,
    &IShieldStateListener::ActivateShield,
    &IShieldStateListener::SetStartShield,
    &IShieldStateListener::SetStartShield};

const WindowStage<IPlantProtectionState> kPlantProtectionWindow{
    []() -> const DefenseWindowData& { return *Store().VerdantOrbData()->PlantProtectionStateData; },
    PlantProtectionWindow,
    &DataManager::SetPlantProtectionData,
    &Planet3D::ActivatePlantProtection,
    &Planet3D::DeactivatePlantProtection,
    &IPlantProtectionState::StartPlantProtection,
    &IPlantProtectionState::ActivateProtection,
    &IPlantProtectionState::SetStartProtection,
    &IPlantProtectionState::SetStartProtection};

void ShieldState::BaseEffect(int currentDay) {
  PartOrLast();
  // The schedule must come first, since ActivateShield reads the window back from the save.
  ScheduleWindow(kShieldWindow, selfConfig->ActivateShield, currentDay);
  ActivateShield(currentDay);
}

void ShieldState::ActivateShield(int day) {
  ApplyWindow(kShieldWindow, day, Planet(), controller->ShieldListeners());
}

void RocketState::BaseEffect(int currentDay) {
  const HelperActivateRocket& helper = selfConfig->ActivateRocket;
  // With koefDayN 100 the chance is 0.3 on day 30 and reaches 1 on day 100. With baseTime 12 and
  // koeTimeN 10, the value handed to StartRocket on day 30 is 12 - 3 = 9.
  const float chance = static_cast<float>(currentDay) / helper.koefDayN;
  if (engine::Dice().Fraction() >= chance) return;
  const float speedRocket = helper.baseTime - static_cast<float>(currentDay) / helper.koeTimeN;
  if (Planet3D* planet = Planet()) planet->StartRocket(speedRocket);
}

void PlantProtectionState::BaseEffect(int currentDay) {
  PartOrLast();
  ScheduleWindow(kPlantProtectionWindow, selfConfig->ActivatePlantProtection, currentDay);
  ActivatePlantProtection(currentDay);
}

void PlantProtectionState::ActivatePlantProtection(int day) {
  // The controller must be set by now, while the planet may be missing.
  ApplyWindow(kPlantProtectionWindow, day, Planet(), controller->PlantProtectionListeners());
}

}  // namespace verdantOrb
