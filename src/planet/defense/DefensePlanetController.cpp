/*
 * Drives the planet's chain of defence stages, from config to daily effects. Init builds the
 * stages and enters the saved one; after that each date change asks the current stage whether it
 * is over, and either runs its effects and reports progress or enters the next. The saved stage,
 * part and start day link the two sides: the stages write them and the controller reads them back.
 */
#include "planet/defense/DefensePlanetController.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "planet/view/Planet3D.h"

namespace verdantOrb {

void DefensePlanetController::OnCreate() { DataManager::Instance().AddDateListener(*this); }

void DefensePlanetController::OnDestroy() {
  if (DataManager::IsAwake()) DataManager::Instance().RemoveDateListener(*this);
  // The planet holds a bare pointer to this component's list, so it must be cleared before the
  // list goes.
  if (Planet3D* current = planet.Get()) current->rocketListeners = nullptr;
}

void DefensePlanetController::SetPlanet(Planet3D* newPlanet) {
  // The old planet is cleared first, so setting the same planet again still leaves it connected.
  if (Planet3D* old = planet.Get()) old->rocketListeners = nullptr;
  planet = newPlanet;
  if (newPlanet) newPlanet->rocketListeners = &rocketListeners;
}

void DefensePlanetController::Init(DefensePlanetConfig config) {
  defensePlanetConfig = std::move(config);
  CreateDefense();
  DataManager& store = DataManager::Instance();
  StateDefenseEnum state = store.VerdantOrbData()->DefenseStateData->StateDefense;
  if (state == StateDefenseEnum::None) {
    // A run saved without its stage: the days so far place it.
    int countDay = store.LastDay();
    // The stages share one count in chain order, and the one where it runs out saves itself. A
    // count of 0, or one longer than the whole chain, saves nothing.
    for (const auto& stage : statesList) stage->CheckNextState(countDay);
    state = store.VerdantOrbData()->DefenseStateData->StateDefense;
    const StateDefenseEnum first = defensePlanetConfig.defenseConfigs.front()->StateDefense;
    if (state <= first) state = first;
  }
  ChangeState(state);
}

void DefensePlanetController::CreateDefense() {
  statesList.clear();
  for (const DefenseConfigRef& config : defensePlanetConfig.defenseConfigs) {
    statesList.push_back(config->CreateState());
    statesList.back()->controller = this;
  }
  // Every stage must exist before any is linked, since a config may include one that comes later.
  std::vector<DefenseState*> all;
  for (const auto& stage : statesList) all.push_back(stage.get());
  for (DefenseState* stage : all) stage->AddedLastState(all);
  states.clear();
  for (DefenseState* stage : all) states.try_emplace(stage->stateType(), stage);
}

DefenseState* DefensePlanetController::FoundState(StateDefenseEnum state) const {
  const auto found = states.find(state);
  return found != states.end() ? found->second : nullptr;
}

void DefensePlanetController::ChangeState(StateDefenseEnum newState) {
  if (currentState && currentState->stateType() == newState) return;
  DefenseState* next = FoundState(newState);
  // A type without a stage leaves the current one running.
  if (!next) return;
  // OnFinish must come before OnStart: it saves part One under the old type, and OnStart reads
  // that part and then saves the new type. The other way round, the save would name the stage just
  // left.
  if (currentState) currentState->OnFinish();
  currentstateDefense = newState;
  // While the new stage starts, the current one is still the old.
  next->OnStart();
  currentState = next;
}

void DefensePlanetController::OnDateChange(engine::DateTime /*newDate*/) {
  DataManager& store = DataManager::Instance();
  const int day = store.LastDay();
  if (!currentState) return;
  if (!currentState->CheckNextState(store.VerdantOrbData()->DefenseStateData->DayStart, day)) {
    currentState->BaseEffect(day);
    currentState->LastEffect(day);
    UpdateInformationProgress();
    return;
  }
  // The new stage's OnStart runs its entry effects for today, so the daily effects are not run
  // again here.
  ChangeState(currentState->nextStateType());
  progressListeners.Tell(&IProgressDefenseListener::OnNewProgress);
}

void DefensePlanetController::UpdateInformationProgress() {
  if (!currentState) return;
  const DataManager& store = DataManager::Instance();
  const DefenseStateData& saved = *store.VerdantOrbData()->DefenseStateData;
  const auto parts = currentState->GetParts();
  const auto part = std::ranges::find(parts, saved.PartNextDefense, &PartNextDefenseState::PartDefenseEnum);
  // A part the stage does not have has no length to measure.
  if (part == parts.end()) return;
  const int length = part->dayToNextStep;
  // For a part begun on day 10 and 5 days long, day 12 gives an end of 15, 3 days left and a value
  // of 1 - 3/5 = 0.4.
  const int end = saved.DayStart + length;
  const int countDay = end - store.LastDay();
  const float value = 1.f - static_cast<float>(countDay) / static_cast<float>(length);
  progressListeners.Tell(&IProgressDefenseListener::OnProgressChange, saved.PartNextDefense, value, countDay);
}

std::optional<InfoCurrentState> DefensePlanetController::GetCurrentState() const {
  if (!currentState || currentState->nextStateType() == StateDefenseEnum::None) return std::nullopt;
  const auto next = std::ranges::find(statesList, currentState->nextStateType(),
                                      [](const auto& stage) { return stage->stateType(); });
  return InfoCurrentState(currentState->BaseConfig().iconBase,
                          next != statesList.end() ? (*next)->BaseConfig().iconBase : std::string(),
                          currentState);
}

const DefenseConfig* DefensePlanetController::GetInfoDefense(StateDefenseEnum state) const {
  const int index = GetIndex(state);
  return index < 0 ? nullptr : &statesList[static_cast<size_t>(index)]->BaseConfig();
}

int DefensePlanetController::GetIndex(StateDefenseEnum state) const {
  const auto found =
      std::ranges::find(statesList, state, [](const auto& stage) { return stage->stateType(); });
  return found == statesList.end() ? -1 : static_cast<int>(found - statesList.begin());
}

}  // namespace verdantOrb
