// Grants every reward, pays the new-day income and the money of each hit, and asks for the currency
// flights from the planet to the top bar.
#pragma once

#include <cstdint>

#include "core/Common.h"
#include "economy/rewards/RewardInfo.h"
#include "simulation/clock/IDayIncome.h"

namespace verdantOrb {

class BonusStatisticsController;

class RewardController : public Component, public IDayIncome {
 public:
  void Init(RewardConfig rewardConfig, float koefAddMoney, int64_t addHarMoney);
  /// The cash bonus that multiplies the money of a change; without one the factor is 1.
  void SetBonuses(BonusStatisticsController& bonuses) { bonusStatistics = &bonuses; }

  void GetReward(const RewardInfo& reward);
  /// The day's money, then crystals for a new growth record.
  void CalculateRewardNewDay(const DayInfoParameters& infoNewDay) override;
  /// koefAddMoney × change × cash bonus, rounded half to even; a negative amount lowers the balance.
  void CalculateRewardNewDay(float change) override;
  /// The amount that CalculateRewardNewDay(change) adds.
  int64_t MoneyForChange(float change) const;
  /// None when the config has no row of that type.
  const RewardDisplayInfo* GetInfoReward(RewardTypeEnum type) const;

  /// A currency flight from the planet to the top bar, with the row's flight template.
  Signal<RewardTypeEnum, const std::string&> onFlight;
  /// Rewards granted by controllers built on this one: item (type, level, event, count), box, spins.
  Signal<ItemsTypeEnum, int, EventPlayerType, int> onItemReward;
  Signal<TypeBoxEnum> onBoxReward;
  Signal<int> onSpinsReward;

 private:
  void PlayAnimation(RewardTypeEnum type);

  RewardConfig rewardConfig;
  float koefAddMoney = 0;
  int64_t addHarMoney = 0;
  BonusStatisticsController* bonusStatistics = nullptr;
};

}  // namespace verdantOrb
