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

/// The shield's and plant protection's day in their window, told to the planet and the listeners. Every
/// listener gets one call before any gets the next.
template <class Listener>
struct WindowCalls {
  void (Listener::*enable)(bool);
  void (Listener::*activate)(bool);
  void (Listener::*value)(float);
  void (Listener::*days)(int);
};

template <class Listener, class RaisePlanet, class LowerPlanet>
void ApplyWindow(int day, const DefenseWindowData& window, const engine::ListenerList<Listener>& listeners,
                 const WindowCalls<Listener>& calls, RaisePlanet raise, LowerPlanet lower) {
  listeners.Tell(calls.enable, true);
  const int start = window.StartDayId;
  const int end = window.EndDayId;
  if (day < start || day > end) {
    lower();
    listeners.Tell(calls.activate, false);
    listeners.Tell(calls.value,
                   1.f - static_cast<float>(start - day - 1) / static_cast<float>(start - window.CurrentDay));
    return;
  }
  raise();
  listeners.Tell(calls.activate, true);
  listeners.Tell(calls.value, static_cast<float>(end - day) / static_cast<float>(end - start));
  listeners.Tell(calls.days, end - day + 1);
}

int Until(const HelperActivateWindow& helper, int day) {
  return day + helper.activateN - day / helper.activateM;
}

}  // namespace

DefenseWindow ShieldWindow(const HelperActivateShield& helper, int day) {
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
  for (DefenseState* state : lastDefenseState) state->BaseEffect(currentDay);
}

Planet3D* DefenseState::Planet() const { return controller ? controller->Planet() : nullptr; }

template <class Config>
bool DefensePartsState<Config>::CheckNextState(int startDay, int currentDay) {
  if (!currentPart || currentDay - startDay < currentPart->dayToNextStep) return false;
  const auto& parts = selfConfig->partToNextStep;
  const auto found = std::ranges::find(parts, currentPart->PartDefenseEnum, &Part::PartDefenseEnum);
  const auto next = found + 1;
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
  if (SavedStage().StateDefense != stateType()) {
    Store().SetPartStateDefense(Store().LastDay(), stateType(), currentPart->PartDefenseEnum);
  }
  EnterEffects(Store().LastDay());
}

template <class Config>
void DefensePartsState<Config>::OnFinish() {
  currentPart = nullptr;
  Store().SetPartStateDefense(Store().LastDay(), stateType(), PartDefenseEnum::One);
}

template <class Config>
void DefensePartsState<Config>::CheckNextState(int& countDay) {
  for (const Part& part : selfConfig->partToNextStep) {
    if (countDay <= 0) continue;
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
  isActivate = false;
}

void ShieldState::BaseEffect(int currentDay) {
  PartOrLast();
  if (Store().VerdantOrbData()->ShieldStateData->EndDayId < currentDay) {
    const DefenseWindow window = ShieldWindow(selfConfig->ActivateShield, currentDay);
    Store().SetShieldData(window.start, window.count);
  }
  ActivateShield(currentDay);
}

void ShieldState::ActivateShield(int day) {
  static const WindowCalls<IShieldStateListener> calls{
      &IShieldStateListener::StartShield, &IShieldStateListener::ActivateShield,
      static_cast<void (IShieldStateListener::*)(float)>(&IShieldStateListener::SetStartShield),
      static_cast<void (IShieldStateListener::*)(int)>(&IShieldStateListener::SetStartShield)};
  Planet3D* planet = Planet();
  ApplyWindow(
      day, *Store().VerdantOrbData()->ShieldStateData, controller->ShieldListeners(), calls,
      [planet] {
        if (planet) planet->StartShield();
      },
      [planet] {
        if (planet) planet->StopShield();
      });
}

void RocketState::BaseEffect(int currentDay) {
  const HelperActivateRocket& helper = selfConfig->ActivateRocket;
  const float chance = static_cast<float>(currentDay) / helper.koefDayN;
  if (engine::Dice().Fraction() >= chance) return;
  const float speedRocket = helper.baseTime - static_cast<float>(currentDay) / helper.koeTimeN;
  if (Planet3D* planet = Planet()) planet->StartRocket(speedRocket);
}

void PlantProtectionState::BaseEffect(int currentDay) {
  PartOrLast();
  if (Store().VerdantOrbData()->PlantProtectionStateData->EndDayId < currentDay) {
    const DefenseWindow window = PlantProtectionWindow(selfConfig->ActivatePlantProtection, currentDay);
    Store().SetPlantProtectionData(window.start, window.count);
  }
  ActivatePlantProtection(currentDay);
}

void PlantProtectionState::ActivatePlantProtection(int day) {
  static const WindowCalls<IPlantProtectionState> calls{
      &IPlantProtectionState::StartPlantProtection, &IPlantProtectionState::ActivateProtection,
      static_cast<void (IPlantProtectionState::*)(float)>(&IPlantProtectionState::SetStartProtection),
      static_cast<void (IPlantProtectionState::*)(int)>(&IPlantProtectionState::SetStartProtection)};
  Planet3D* planet = Planet();
  ApplyWindow(
      day, *Store().VerdantOrbData()->PlantProtectionStateData, controller->PlantProtectionListeners(), calls,
      [planet] {
        if (planet) planet->ActivatePlantProtection();
      },
      [planet] {
        if (planet) planet->DeactivatePlantProtection();
      });
}

}  // namespace verdantOrb
