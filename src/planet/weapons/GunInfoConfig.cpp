/*
 * Checks the gun table and finds a level's row in it. GunController builds on these checks, as it
 * counts rows to know the top level and divides by the refill period.
 */
#include "planet/weapons/GunInfoConfig.h"

namespace verdantOrb {

void GunInfoConfig::Validate(const engine::ConfigRules& rules) const {
  rules.Require(!LvlGun.empty(), "at least one gun level is needed");
  for (size_t i = 0; i < LvlGun.size(); ++i) {
    const GunInfo& row = LvlGun[i];
    // The first row must be level 1, the second level 2, so gaps and duplicates fail.
    rules.Require(row.Lvl == static_cast<int>(i) + 1, "the gun levels run 1, 2, 3 ... in order");
    rules.Require(row.TimeActivate > 0, "TimeActivate must be positive");
    rules.Require(row.minDamageGun <= row.maxDamageGun, "minDamageGun must not exceed maxDamageGun");
    rules.Require(row.basicCountBullet > 0, "basicCountBullet must be positive");
    rules.Require(row.costGun >= 0 && row.basicCostUpgrade >= 0, "prices must not be negative");
  }
  rules.Require(BalanceGunInfo._koefCountBullet > 0, "_koefCountBullet must be positive");
}

// Null for a level outside the table; GetCostUpgradeGun takes that as no next level.
const GunInfo* GunInfoConfig::GetInfo(int lvl) const {
  for (const GunInfo& row : LvlGun) {
    if (row.Lvl == lvl) return &row;
  }
  return nullptr;
}

}  // namespace verdantOrb
