// The permanent bonuses of the scene: makes sure each has a saved level, builds the runtime bonuses and
// answers the effect of a bonus type.
#pragma once

#include <memory>
#include <vector>

#include "core/Common.h"
#include "simulation/bonuses/BonusStatics.h"

namespace verdantOrb {

class BonusStatisticsController : public Component {
 public:
  /// Builds the catalogue and creates the missing saved levels; the upgrade screen makes its rows.
  void Init(BonusStaticsConfig bonusStaticsConfig);
  /// The runtime bonuses; the game scene only.
  void CreateBonuses();

  /// None when there is neither an entry nor a config of that type.
  const std::vector<BonusStaticLevel>* GetInfoBonusLevels(BonusStaticType type);
  /// The row of the saved level, the last row when none matches, none without a list.
  const BonusStaticLevel* GetInfoLevelBonus(BonusStaticType type);
  bool IsMaxLevelBonus(BonusStaticType type);
  const BonusStatic* GetBonus(BonusStaticType type) const;
  const BonusStaticConfig* GetConfigBonus(BonusStaticType type) const;
  /// 0 when the bonus or its row is missing.
  float GetEffectBonus(BonusStaticType type);

  /// The crystal price of the next level; 0 at the top.
  int64_t GetUpgradeCost(BonusStaticType type);
  /// Takes the crystals and raises the saved level once. False, with nothing changed, at the top or when
  /// the crystals are short.
  bool BuyUpgrade(BonusStaticType type);

  const std::vector<std::unique_ptr<BonusStatic>>& Bonuses() const { return bonuses; }
  const std::vector<BonusStaticConfig>& Configs() const { return bonusConfig.BonusInfos; }

  /// For each config in order, at Init: the upgrade screen makes its row.
  Signal<BonusStaticType> onCreateUpgrade;
  /// A level was bought.
  Signal<BonusStaticType> onBonusUpgraded;

 private:
  BonusStaticsConfig bonusConfig;
  std::vector<InfoLevelBonus> infoLevelBonuses;
  std::vector<std::unique_ptr<BonusStatic>> bonuses;
  bool isInitialised = false;
};

}  // namespace verdantOrb
