// The configuration of a mode's defence stages, as config/defence/<mode>.json gives them: the stages in
// their order, each read by its `StateDefense`, with its parts and the coefficients of its daily effect.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "engine/files/Config.h"

namespace verdantOrb {

class DefenseState;

/// One part of a stage: the days it lasts.
struct PartNextDefenseState {
  verdantOrb::PartDefenseEnum PartDefenseEnum = verdantOrb::PartDefenseEnum::One;
  int dayToNextStep = 1;

  RECORD_FIELDS(PartDefenseEnum, dayToNextStep)
};

/// A part of the first stage, with the satellites it shows.
struct SatellitePartNextDefense : PartNextDefenseState {
  int satelliteCount = 0;

  RECORD_FIELDS(PartDefenseEnum, dayToNextStep, satelliteCount)
};

/// The windows of the shield and of plant protection. A window is scheduled on the day after the last one
/// ends, to begin `activateN` - day / `activateM` days later; its length grows by one day every `timeM`
/// days. The shield does not read `timeN`.
struct HelperActivateWindow {
  int activateN = 0;
  int activateM = 1;
  int timeN = 0;
  int timeM = 1;

  RECORD_FIELDS(activateN, activateM, timeN, timeM)
  void Validate(const engine::ConfigRules& rules) const;
};
using HelperActivateShield = HelperActivateWindow;
using HelperActivatePlantProtection = HelperActivateWindow;

/// The daily launch: with the chance day / `koefDayN`, a rocket that flies `baseTime` - day / `koeTimeN`
/// seconds.
struct HelperActivateRocket {
  float koefDayN = 1;
  float baseTime = 20;
  float koeTimeN = 1;

  RECORD_FIELDS(koefDayN, baseTime, koeTimeN)
  void Validate(const engine::ConfigRules& rules) const;
};

class DefenseConfig {
 public:
  virtual ~DefenseConfig() = default;
  /// A new runtime stage bound to this config; none for the plain config.
  virtual std::unique_ptr<DefenseState> CreateState() const { return nullptr; }

  StateDefenseEnum StateDefense = StateDefenseEnum::None;
  /// None for the final stage.
  StateDefenseEnum NextStateDefense = StateDefenseEnum::None;
  /// Stages whose daily effect keeps running while this one is current.
  std::vector<StateDefenseEnum> IncludeDefenseState;
  std::string KeyName;
  std::string KeyDescription;
  std::string iconBase;
  std::string iconSmall;
  /// The defence screen shows no row for it.
  bool hideDisplayInfo = false;
};

/// A stage config with parts of type `Part`.
template <class Part>
class DefensePartsConfig : public DefenseConfig {
 public:
  using PartType = Part;

  std::vector<Part> partToNextStep;

  void Validate(const engine::ConfigRules& rules) const;
};

class BasicStateConfig final : public DefensePartsConfig<SatellitePartNextDefense> {
 public:
  std::unique_ptr<DefenseState> CreateState() const override;

  RECORD_FIELDS(StateDefense, NextStateDefense, IncludeDefenseState, KeyName, KeyDescription, iconBase,
                iconSmall, hideDisplayInfo, partToNextStep)
};

class ShieldConfig final : public DefensePartsConfig<PartNextDefenseState> {
 public:
  std::unique_ptr<DefenseState> CreateState() const override;

  HelperActivateShield ActivateShield;

  RECORD_FIELDS(StateDefense, NextStateDefense, IncludeDefenseState, KeyName, KeyDescription, iconBase,
                iconSmall, hideDisplayInfo, partToNextStep, ActivateShield)
};

class RocketConfig final : public DefensePartsConfig<PartNextDefenseState> {
 public:
  std::unique_ptr<DefenseState> CreateState() const override;

  HelperActivateRocket ActivateRocket;

  RECORD_FIELDS(StateDefense, NextStateDefense, IncludeDefenseState, KeyName, KeyDescription, iconBase,
                iconSmall, hideDisplayInfo, partToNextStep, ActivateRocket)
};

class PlantProtectionConfig final : public DefensePartsConfig<PartNextDefenseState> {
 public:
  std::unique_ptr<DefenseState> CreateState() const override;

  HelperActivatePlantProtection ActivatePlantProtection;

  RECORD_FIELDS(StateDefense, NextStateDefense, IncludeDefenseState, KeyName, KeyDescription, iconBase,
                iconSmall, hideDisplayInfo, partToNextStep, ActivatePlantProtection)
};

using DefenseConfigRef = std::shared_ptr<const DefenseConfig>;

/// Reads one stage config by its "StateDefense".
void Read(const engine::ConfigValue& value, DefenseConfigRef& out);

/// A mode's stages in their order; the first is where a run begins.
struct DefensePlanetConfig {
  std::vector<DefenseConfigRef> defenseConfigs;

  RECORD_FIELDS(defenseConfigs)
  void Validate(const engine::ConfigRules& rules) const;
};

}  // namespace verdantOrb
