// The planet's defences over a run: the mode's chain of stages, each divided into parts of days. Every new
// day advances the part or the stage and runs the current stage's daily effects; the stage, its part and
// the day the part began are saved with the run, so a restarted game goes on where it stopped.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DataListeners.h"
#include "engine/scene/Component.h"
#include "planet/defense/DefenseListeners.h"
#include "planet/defense/DefenseStates.h"

namespace verdantOrb {

class Planet3D;

/// The current stage with its picture and that of the stage after it (empty for none).
struct InfoCurrentState {
  InfoCurrentState(std::string startSprite, std::string endSprite, DefenseState* currentState)
      : StartSprite(std::move(startSprite)), EndSprite(std::move(endSprite)), CurrentState(currentState) {}

  std::string StartSprite;
  std::string EndSprite;
  DefenseState* CurrentState;
};

class DefensePlanetController : public engine::Component, public IDateListener {
 public:
  /// Where the stages raise satellites, the shield and plant protection and launch rockets; the planet
  /// tells this controller's rocket listeners of its targetable rockets.
  void SetPlanet(Planet3D* planet);
  Planet3D* Planet() const { return planet.Get(); }

  /// Builds the mode's stages, restores the saved stage and part, and enters the stage.
  void Init(DefensePlanetConfig config);
  void OnDateChange(engine::DateTime newDate) override;

  void ChangeState(StateDefenseEnum newState);
  void CreateDefense();
  /// The stage of that type, or null.
  DefenseState* FoundState(StateDefenseEnum state) const;
  /// Tells the progress listeners the share of the current part gone and its days left.
  void UpdateInformationProgress();
  /// None in the final stage, and while no stage is current.
  std::optional<InfoCurrentState> GetCurrentState() const;
  /// The config of the first stage of that type, or null.
  const DefenseConfig* GetInfoDefense(StateDefenseEnum state) const;
  /// The stage's position in configuration order; -1 when absent.
  int GetIndex(StateDefenseEnum state) const;

  void AddShieldListener(IShieldStateListener& listener) { shieldListeners.Add(listener); }
  void RemoveShieldListener(IShieldStateListener& listener) { shieldListeners.Remove(listener); }
  void AddPlanProtectionListener(IPlantProtectionState& listener) { plantProtectionListeners.Add(listener); }
  void RemovePlanProtectionListener(IPlantProtectionState& listener) {
    plantProtectionListeners.Remove(listener);
  }
  void AddRocketListener(IRocketState& listener) { rocketListeners.Add(listener); }
  void RemoveRocketListener(IRocketState& listener) { rocketListeners.Remove(listener); }
  void AddProgressListener(IProgressDefenseListener& listener) { progressListeners.Add(listener); }
  void RemoveProgressListener(IProgressDefenseListener& listener) { progressListeners.Remove(listener); }

  const std::map<StateDefenseEnum, DefenseState*>& States() const { return states; }
  /// In configuration order; the types are distinct, so it holds the stages of `States` in that order.
  const std::vector<std::unique_ptr<DefenseState>>& StatesList() const { return statesList; }
  const engine::ListenerList<IShieldStateListener>& ShieldListeners() const { return shieldListeners; }
  const engine::ListenerList<IPlantProtectionState>& PlantProtectionListeners() const {
    return plantProtectionListeners;
  }
  const engine::ListenerList<IRocketState>& RocketListeners() const { return rocketListeners; }
  DefenseState* CurrentState() const { return currentState; }

  /// The type of the stage last entered.
  StateDefenseEnum currentstateDefense = StateDefenseEnum::None;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<std::unique_ptr<DefenseState>> statesList;
  engine::ListenerList<IShieldStateListener> shieldListeners;
  engine::ListenerList<IPlantProtectionState> plantProtectionListeners;
  engine::ListenerList<IRocketState> rocketListeners;
  engine::ListenerList<IProgressDefenseListener> progressListeners;
  DefensePlanetConfig defensePlanetConfig;
  std::map<StateDefenseEnum, DefenseState*> states;
  DefenseState* currentState = nullptr;
  /// The planet may go before the controller when the scene ends.
  engine::Handle<Planet3D> planet;
};

}  // namespace verdantOrb
