// The runtime stages of the planet's defences. Each is built from its config, knows its parts, checks once a
// day whether its part or the stage is over, and runs its daily effect on the planet: satellites, shield
// windows, defence rockets or plant-protection windows.
#pragma once

#include <memory>
#include <vector>

#include "planet/defense/DefenseConfigs.h"

namespace verdantOrb {

class DefensePlanetController;
class Planet3D;
struct DefenseWindowData;

class DefenseState {
 public:
  virtual ~DefenseState() = default;

  /// Keeps the config and binds the stage to it.
  void Init(const DefenseConfig& config);
  void ActivateState() { OnStart(); }
  void DeactivateState() { OnFinish(); }

  /// Keeps the stage's typed config; a config of another class is an error.
  virtual void BaseInit(const DefenseConfig& /*config*/) {}
  /// The stages of `states` that the config includes, in their order (itself too when it lists itself).
  virtual void AddedLastState(const std::vector<DefenseState*>& states);
  /// The daily check: true when the last part is over and a next stage is named. Moves to the next part,
  /// saved from `currentDay`, when the current one is over.
  virtual bool CheckNextState(int /*startDay*/, int /*currentDay*/) { return false; }
  virtual void BaseEffect(int /*currentDay*/) {}
  /// The daily effects of the included stages, in order.
  virtual void LastEffect(int currentDay);
  virtual void OnStart() {}
  virtual void OnFinish() {}
  /// One step of rebuilding a stage from a day count: takes this stage's parts off `countDay`, and saves
  /// the part in which it runs out.
  virtual void CheckNextState(int& /*countDay*/) {}
  virtual std::vector<PartNextDefenseState> GetParts() const { return {}; }

  const DefenseConfig& BaseConfig() const { return *baseConfig; }
  StateDefenseEnum stateType() const { return baseConfig->StateDefense; }
  StateDefenseEnum nextStateType() const { return baseConfig->NextStateDefense; }
  const std::vector<DefenseState*>& LastDefenseState() const { return lastDefenseState; }

  /// Set by the controller that made it: where the planet and the listeners are.
  DefensePlanetController* controller = nullptr;

 protected:
  /// The planet, when the scene has one.
  Planet3D* Planet() const;

  const DefenseConfig* baseConfig = nullptr;
  std::vector<DefenseState*> lastDefenseState;
};

/// The part bookkeeping that all four stages share.
template <class Config>
class DefensePartsState : public DefenseState {
 public:
  using Part = typename Config::PartType;

  void BaseInit(const DefenseConfig& config) override { selfConfig = &dynamic_cast<const Config&>(config); }
  bool CheckNextState(int startDay, int currentDay) override;
  void OnStart() override;
  void OnFinish() override;
  void CheckNextState(int& countDay) override;
  std::vector<PartNextDefenseState> GetParts() const override;

  const Part* CurrentPart() const { return currentPart; }

 protected:
  const Part& LastPart() const { return selfConfig->partToNextStep.back(); }
  /// The current part; the last one while the stage runs as an included one, after it ended.
  const Part& PartOrLast();
  /// What entering the stage runs on its first day.
  virtual void EnterEffects(int day) {
    BaseEffect(day);
    LastEffect(day);
  }
  virtual void OnPartChanged() {}

  const Config* selfConfig = nullptr;
  const Part* currentPart = nullptr;
};

/// Satellites around the planet, as many as the part says; placed once per part.
class BasicState final : public DefensePartsState<BasicStateConfig> {
 public:
  void BaseEffect(int currentDay) override;
  void OnFinish() override;

  bool isActivate = false;

 protected:
  void EnterEffects(int day) override;
  void OnPartChanged() override { isActivate = false; }
};

/// The shield, raised in windows of days that come sooner and last longer as the days go by.
class ShieldState final : public DefensePartsState<ShieldConfig> {
 public:
  void BaseEffect(int currentDay) override;
  /// Raises or lowers the shield for the saved window and tells the shield listeners.
  virtual void ActivateShield(int day);
};

/// Defence rockets, launched by a daily chance that grows with the day number.
class RocketState final : public DefensePartsState<RocketConfig> {
 public:
  void BaseEffect(int currentDay) override;
};

/// Plant protection, switched on in windows as the shield is.
class PlantProtectionState final : public DefensePartsState<PlantProtectionConfig> {
 public:
  void BaseEffect(int currentDay) override;
  void ActivatePlantProtection(int day);
};

/// The day a window is scheduled on, and its start and length: start = day + n - day / m.
struct DefenseWindow {
  int start = 0;
  int count = 0;
};
/// The next shield window when it is scheduled on `day`.
DefenseWindow ShieldWindow(const HelperActivateShield& helper, int day);
/// The next plant-protection window when it is scheduled on `day`.
DefenseWindow PlantProtectionWindow(const HelperActivatePlantProtection& helper, int day);

}  // namespace verdantOrb
