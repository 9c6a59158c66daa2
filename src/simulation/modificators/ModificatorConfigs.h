// The configurations of the three kinds of modificator that a mode lists, as the mode files give them.
//
// In a mode file each one is an object whose "kind" is "Default", "Growth", "Decline" or "Restriction".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "engine/base/Reflection.h"
#include "engine/files/Config.h"

namespace verdantOrb {

class ModificatorParameter;

/// The comparison of a final-modificator condition, and the kind of a wheel chance change.
NAMED_ENUM(TypeChangeEnum, Add = 0, Remove = 1, Set = 2);

/// One pair per layer. In an upgrade: M a fixed part and N a part per level; in a band: the bounds N to M.
struct ChangeInfoLayerModificator {
  float LayerGroundN = 0;
  float LayerGroundM = 0;
  float LayerWaterN = 0;
  float LayerWaterM = 0;
  float LayerAirN = 0;
  float LayerAirM = 0;
  float LayerCloudsN = 0;
  float LayerCloudsM = 0;

  RECORD_FIELDS(LayerGroundN, LayerGroundM, LayerWaterN, LayerWaterM, LayerAirN, LayerAirM, LayerCloudsN,
                LayerCloudsM)
};

/// Of the parameter types only `Growth` reads the day's growth; every other one reads its decline.
struct ConditionsGrowthDecline {
  ParameterType OneParameterType = ParameterType::Growth;
  ParameterType TwoParameterType = ParameterType::Decline;
  verdantOrb::TypeChangeEnum TypeChange = verdantOrb::TypeChangeEnum::Add;
  float percent = 0;
  float koef = 1;

  RECORD_FIELDS(OneParameterType, TwoParameterType, TypeChange, percent, koef)
};

/// A band of the main value's share of the threshold range, open at both ends.
struct ConditionsRestriction {
  float min = 0;
  float max = 0;
  float addDecline = 0;
  ChangeInfoLayerModificator RestrictionPartLayer;

  RECORD_FIELDS(min, max, addDecline, RestrictionPartLayer)
};

class ModificatorConfig {
 public:
  virtual ~ModificatorConfig() = default;
  /// A new runtime modificator initialised with this config; none for the plain config.
  virtual std::unique_ptr<ModificatorParameter> CreateMod() const;

  ModificatorType ModType = ModificatorType::None;
  std::string KeyNameMod;
  std::string KeyDescription;
  std::string IconSprite;
};

class ModificatorUpgradeConfig : public ModificatorConfig {
 public:
  /// The level of a new saved record.
  int LevelMod = 1;
  int MaxLevelMod = 10;
  int BaseCost = 0;
  int BaseSpeedingCost = 0;
  float koefCost = 1;
  float koefSpeedingCost = 1;
  /// Seconds.
  float baseTimeUpgrade = 0;
  float koefTimer = 1;
  float baseGrowthValue = 0;
  float baseGrowthDeltaValue = 0;
  float baseDeclineValue = 0;
  float baseDeclineDeltaValue = 0;
  ChangeInfoLayerModificator KoefChangeLayer;
};

class DefaultModConfig : public ModificatorUpgradeConfig {
 public:
  std::unique_ptr<ModificatorParameter> CreateMod() const override;

  RECORD_FIELDS(ModType, KeyNameMod, KeyDescription, IconSprite, LevelMod, MaxLevelMod, BaseCost,
                BaseSpeedingCost, koefCost, koefSpeedingCost, baseTimeUpgrade, koefTimer, baseGrowthValue,
                baseGrowthDeltaValue, baseDeclineValue, baseDeclineDeltaValue, KoefChangeLayer)
  void Validate(const engine::ConfigRules& rules) const;
};

class GrowthModConfig : public ModificatorConfig {
 public:
  std::unique_ptr<ModificatorParameter> CreateMod() const override;

  std::vector<ConditionsGrowthDecline> Conditions;

  RECORD_FIELDS(ModType, KeyNameMod, KeyDescription, IconSprite, Conditions)
};

class DeclineModConfig : public GrowthModConfig {
 public:
  std::unique_ptr<ModificatorParameter> CreateMod() const override;
};

class RestrictionModConfig : public ModificatorConfig {
 public:
  std::unique_ptr<ModificatorParameter> CreateMod() const override;

  std::vector<ConditionsRestriction> Conditions;

  RECORD_FIELDS(ModType, KeyNameMod, KeyDescription, IconSprite, Conditions)
};

using ModificatorConfigRef = std::shared_ptr<const ModificatorConfig>;

/// Reads one config by its "kind".
void Read(const engine::ConfigValue& value, ModificatorConfigRef& out);

}  // namespace verdantOrb
