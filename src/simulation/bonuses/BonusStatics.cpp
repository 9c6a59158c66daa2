/*
 * Checks the level tables and answers a bonus's effect by row position.
 */
#include "simulation/bonuses/BonusStatics.h"

namespace verdantOrb {

void BonusStaticConfig::Validate(const engine::ConfigRules& rules) const {
  rules.Require(!Levels.empty(), "a bonus needs at least one level");
  for (std::size_t i = 0; i < Levels.size(); ++i) {
    // Lets a level serve directly as an index into the table.
    rules.Require(Levels[i].Lvl == static_cast<int>(i), "the levels are listed in order from 0");
    rules.Require(Levels[i].CostUpgrade >= 0, "prices must not be negative");
  }
}

std::unique_ptr<BonusStatic> BonusStaticConfig::CreateBonus() const {
  auto bonus = std::make_unique<BonusStatic>();
  // The bonus keeps a pointer to this config, which must outlive it and stay in place.
  bonus->Init(*this);
  return bonus;
}

float BonusStatic::GetEffectBonus(int level) const {
  const auto& levels = baseConfig->Levels;
  if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) return 0;
  return levels[static_cast<std::size_t>(level)].Effect;
}

}  // namespace verdantOrb
