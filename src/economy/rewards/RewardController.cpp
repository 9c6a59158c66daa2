/*
 * Pays rewards into the store and announces them. GetReward handles currencies itself and passes
 * items, boxes and spins on through signals, so those arrive only if a controller is connected.
 * The day's income and MoneyForChange share one formula, so a displayed amount matches the paid
 * one. Init must supply the factors first, as they start at zero.
 */
#include "economy/rewards/RewardController.h"

#include <algorithm>
#include <limits>

#include "core/data/DataManager.h"
#include "simulation/bonuses/BonusStatisticsController.h"

namespace verdantOrb {

void RewardController::Init(RewardConfig config, float koefMoney, int64_t hardMoneyForRecord) {
  rewardConfig = std::move(config);
  koefAddMoney = koefMoney;
  addHarMoney = hardMoneyForRecord;
}

void RewardController::GetReward(const RewardInfo& reward) {
  auto& store = DataManager::Instance();
  const auto amount = static_cast<int64_t>(reward.countReward);
  switch (reward.rewardType) {
    case RewardTypeEnum::Money:
      store.AddMoney(amount);
      PlayAnimation(RewardTypeEnum::Money);
      break;
    case RewardTypeEnum::HardMoney:
      store.AddHardMoney(amount);
      PlayAnimation(RewardTypeEnum::HardMoney);
      break;
    case RewardTypeEnum::Item:
      onItemReward(reward.TypeItem, reward.Lvl, reward.TypeEvent, reward.countReward);
      break;
    // For a box, countReward holds the box type and not an amount.
    case RewardTypeEnum::LootBox: onBoxReward(static_cast<TypeBoxEnum>(reward.countReward)); break;
    case RewardTypeEnum::FreeSpins: onSpinsReward(reward.countReward); break;
    case RewardTypeEnum::None: break;
  }
}

void RewardController::CalculateRewardNewDay(const DayInfoParameters& infoNewDay) {
  CalculateRewardNewDay(infoNewDay.GrowthParameter);
  auto& store = DataManager::Instance();
  // A growth that the store reports as new adds the fixed crystal amount on top of the money
  // already paid.
  if (store.NewGrowth(infoNewDay.GrowthParameter)) {
    store.AddHardMoney(addHarMoney);
    PlayAnimation(RewardTypeEnum::HardMoney);
  }
}

int64_t RewardController::MoneyForChange(float change) const {
  float bonus = bonusStatistics ? bonusStatistics->GetEffectBonus(BonusStaticType::CashBonus) : 0;
  // A missing or smaller bonus becomes 1, so it never reduces the amount: factor 2, change 30 and
  // bonus 0 give 60, while bonus 1.5 gives 90.
  bonus = std::clamp(bonus, 1.0f, std::numeric_limits<float>::max());
  return RoundToLong(koefAddMoney * change * bonus);
}

void RewardController::CalculateRewardNewDay(float change) {
  DataManager::Instance().AddMoney(MoneyForChange(change));
  PlayAnimation(RewardTypeEnum::Money);
}

const RewardDisplayInfo* RewardController::GetInfoReward(RewardTypeEnum type) const {
  const auto& rows = rewardConfig.RewardDisplayInfos;
  const auto found = std::ranges::find(rows, type, &RewardDisplayInfo::rewardType);
  return found == rows.end() ? nullptr : &*found;
}

void RewardController::PlayAnimation(RewardTypeEnum type) {
  // A type without a display row is still paid, but no flight is sent.
  if (const auto* row = GetInfoReward(type)) onFlight(type, row->rewardAnimation);
}

}  // namespace verdantOrb
