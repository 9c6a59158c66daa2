/*
 * Joins the bonus tables with the levels saved in the data store to answer effects, prices and
 * upgrades. Init must run first, and CreateBonuses after it, because Init clears the runtime
 * bonuses and effects stay 0 until they are made again. The saved level selects a row, and the
 * other answers follow from that row.
 */
#include "simulation/bonuses/BonusStatisticsController.h"

#include <algorithm>

#include "core/data/DataManager.h"

namespace verdantOrb {

void BonusStatisticsController::Init(BonusStaticsConfig bonusStaticsConfig) {
  bonusConfig = std::move(bonusStaticsConfig);
  infoLevelBonuses.clear();
  // The runtime bonuses point into the config that was just replaced, so they can't be kept.
  bonuses.clear();
  auto& store = DataManager::Instance();
  TableLimits limits;
  for (const auto& config : bonusConfig.BonusInfos) {
    infoLevelBonuses.push_back(
        {config.bonusType, config.icon, config.CreateLevel(), config.KeyName, config.KeyDescription});
    store.GetStaticBonusDate(config.bonusType);
    // Levels count from 0, so a table of 10 rows has 9 as its highest level.
    limits.bonusLevels[config.bonusType] = static_cast<int>(config.Levels.size()) - 1;
  }
  store.ClampToTables(limits);
  isInitialised = true;
  // Announced only after the saved levels are clamped and the flag is set, so a listener that asks
  // for a bonus's levels gets them.
  for (const auto& config : bonusConfig.BonusInfos) onCreateUpgrade(config.bonusType);
}

void BonusStatisticsController::CreateBonuses() {
  bonuses.clear();
  for (const auto& config : bonusConfig.BonusInfos) bonuses.push_back(config.CreateBonus());
}

// The pointer refers to an entry of the list, so don't hold it across Init or a call that adds an
// entry. Null before Init and for a type without a config.
const std::vector<BonusStaticLevel>* BonusStatisticsController::GetInfoBonusLevels(BonusStaticType type) {
  if (!isInitialised) return nullptr;
  const auto entry = std::ranges::find(infoLevelBonuses, type, &InfoLevelBonus::Type);
  if (entry != infoLevelBonuses.end()) return &entry->Levels;
  const auto* config = GetConfigBonus(type);
  if (!config) return nullptr;
  infoLevelBonuses.push_back(
      {config->bonusType, config->icon, config->CreateLevel(), config->KeyName, config->KeyDescription});
  return &infoLevelBonuses.back().Levels;
}

const BonusStaticLevel* BonusStatisticsController::GetInfoLevelBonus(BonusStaticType type) {
  const auto* levels = GetInfoBonusLevels(type);
  if (!levels || levels->empty()) return nullptr;
  const int saved = DataManager::Instance().GetStaticBonusDate(type)->Lvl;
  const auto row = std::ranges::find(*levels, saved, &BonusStaticLevel::Lvl);
  // A saved level without a row falls back to the last one: with rows 0 to 4, a saved 7 gives row
  // 4.
  return row != levels->end() ? &*row : &levels->back();
}

bool BonusStatisticsController::IsMaxLevelBonus(BonusStaticType type) {
  const auto* levels = GetInfoBonusLevels(type);
  const auto* row = GetInfoLevelBonus(type);
  // A bonus without levels counts as maxed, which keeps it from being bought.
  return !levels || !row || row->Lvl >= static_cast<int>(levels->size()) - 1;
}

const BonusStatic* BonusStatisticsController::GetBonus(BonusStaticType type) const {
  const auto found =
      std::ranges::find_if(bonuses, [type](const auto& bonus) { return bonus->BonusType() == type; });
  return found == bonuses.end() ? nullptr : found->get();
}

const BonusStaticConfig* BonusStatisticsController::GetConfigBonus(BonusStaticType type) const {
  const auto& configs = bonusConfig.BonusInfos;
  const auto found = std::ranges::find(configs, type, &BonusStaticConfig::bonusType);
  return found == configs.end() ? nullptr : &*found;
}

float BonusStatisticsController::GetEffectBonus(BonusStaticType type) {
  const auto* bonus = GetBonus(type);
  const auto* row = GetInfoLevelBonus(type);
  // The row's level is used as a position in the config's table, which relies on the levels being
  // listed in order from 0.
  return bonus && row ? bonus->GetEffectBonus(row->Lvl) : 0;
}

int64_t BonusStatisticsController::GetUpgradeCost(BonusStaticType type) {
  const auto* row = GetInfoLevelBonus(type);
  // 0 means there is nothing to buy, not that the upgrade is free.
  return !row || IsMaxLevelBonus(type) ? 0 : row->CostUpgrade;
}

bool BonusStatisticsController::BuyUpgrade(BonusStaticType type) {
  // Checked before paying, because the price at the top level is 0 and spending would not stop the
  // purchase.
  if (IsMaxLevelBonus(type)) return false;
  auto& store = DataManager::Instance();
  // The price is read from the current row before the level rises, and a refused payment leaves
  // the level unchanged.
  if (!store.SpendHardMoney(GetUpgradeCost(type))) return false;
  store.BonusLevelUp(type);
  onBonusUpgraded(type);
  return true;
}

}  // namespace verdantOrb
