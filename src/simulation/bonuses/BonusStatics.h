// The permanent bonuses: one level table per bonus, and the runtime bonus that answers its effect.
//
// The six families differ only in the name of their effect, so they share one implementation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "engine/files/Config.h"

namespace verdantOrb {

/// One row of a level table; `Lvl` is expected to equal the row's position.
struct BonusStaticLevel {
  int Lvl = 0;
  /// Crystals for the upgrade to the next level.
  int CostUpgrade = 0;
  /// The family's effect: a money, damage or duration factor, or a chance.
  float Effect = 0;

  RECORD_FIELDS(Lvl, CostUpgrade, Effect)
};

class BonusStatic;

struct BonusStaticConfig {
  BonusStaticType bonusType = BonusStaticType::CashBonus;
  std::string KeyName;
  std::string KeyDescription;
  std::string icon;
  std::vector<BonusStaticLevel> Levels;

  RECORD_FIELDS(bonusType, KeyName, KeyDescription, icon, Levels)
  void Validate(const engine::ConfigRules& rules) const;

  std::vector<BonusStaticLevel> CreateLevel() const { return Levels; }
  std::unique_ptr<BonusStatic> CreateBonus() const;
};

/// The family names of the catalogue.
using CashBonusConfig = BonusStaticConfig;
using EventDamageConfig = BonusStaticConfig;
using EventDurationsConfig = BonusStaticConfig;
using ProjectileDamageConfig = BonusStaticConfig;
using ProtectionMissilesConfig = BonusStaticConfig;
using ShieldPenetrationConfig = BonusStaticConfig;

inline constexpr const char* kBonusesConfigFile = "config/bonuses.json";

struct BonusStaticsConfig {
  std::vector<BonusStaticConfig> BonusInfos;

  RECORD_FIELDS(BonusInfos)
};

class BonusStatic {
 public:
  void Init(const BonusStaticConfig& config) { baseConfig = &config; }
  BonusStaticType BonusType() const { return baseConfig->bonusType; }
  const std::string& KeyName() const { return baseConfig->KeyName; }
  const std::string& KeyDescription() const { return baseConfig->KeyDescription; }
  const std::string& Icon() const { return baseConfig->icon; }
  /// The effect of the row at that position; 0 outside the table.
  float GetEffectBonus(int level) const;

 private:
  const BonusStaticConfig* baseConfig = nullptr;
};

/// The family names of the runtime bonuses and of their level rows; each family's effect is `Effect`.
using CashBonus = BonusStatic;
using EventDamageBonus = BonusStatic;
using EventDurationsBonus = BonusStatic;
using ProjectileDamageBonus = BonusStatic;
using ProtectionMissilesBonus = BonusStatic;
using ShieldPenetrationBonus = BonusStatic;
using CashBonusLevel = BonusStaticLevel;
using EventDamageLevel = BonusStaticLevel;
using EventDurationsLevel = BonusStaticLevel;
using ProjectileDamageLevel = BonusStaticLevel;
using ProtectionMissilesLevel = BonusStaticLevel;
using ShieldPenetrationLevel = BonusStaticLevel;

/// One catalogue entry.
struct InfoLevelBonus {
  BonusStaticType Type = BonusStaticType::CashBonus;
  std::string IconSprite;
  std::vector<BonusStaticLevel> Levels;
  std::string keyName;
  std::string keyDescritpion;
};

}  // namespace verdantOrb
