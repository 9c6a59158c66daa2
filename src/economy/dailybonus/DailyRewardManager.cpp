/*
 * Keeps the daily claim cycle in the player's saved record and grants the row of the current day.
 * Init reads the saved time of the next claim, OnUpdate compares it with the profile clock and
 * raises the due flag, and GetDailyReward grants, moves the day on and saves a time 24 hours
 * ahead. needDateTime mirrors the saved time, so whoever writes that time must refresh it too.
 */
#include "economy/dailybonus/DailyRewardManager.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "economy/rewards/RewardController.h"

namespace verdantOrb {
namespace {

constexpr double kDaySeconds = 24 * 3600;

}  // namespace

void DailyBonusConfig::Validate(const engine::ConfigRules& rules) const {
  rules.Require(DailyBonusInfos.size() == kDays, "the cycle has seven rows, one per day");
  for (const auto& row : DailyBonusInfos) {
    rules.Require(row.rewardType != RewardTypeEnum::None, "every day grants a reward");
    rules.Require(row.rewardType != RewardTypeEnum::LootBox ||
                      (row.countReward >= static_cast<int>(TypeBoxEnum::Default) &&
                       row.countReward <= static_cast<int>(TypeBoxEnum::Platinum)),
                  "a box day names a box type in countReward");
    // GetDailyReward passes no player event with the item, so a kind that depends on one cannot be
    // granted here.
    rules.Require(row.rewardType != RewardTypeEnum::Item ||
                      (row.item != ItemsTypeEnum::None && row.item != ItemsTypeEnum::ItemEvent),
                  "an item day names a kind that needs no player event");
    rules.Require(row.countReward > 0, "every day grants a positive amount");
  }
}

void DailyRewardManager::Init(DailyBonusConfig config) {
  needDailyReward = false;
  dailyConfig = std::move(config);
  ReadNextClaim();
  // Set last, so OnUpdate does not compare the clock with a claim time that has not been read yet.
  isInit = true;
}

void DailyRewardManager::ReadNextClaim() {
  auto& store = DataManager::Instance();
  const auto saved = ParseSavedDateText(store.PlayerData()->DailyReward->NextDaySession);
  const DateTime now = ProfileNow();
  if (!saved) {
    // An hour in the past makes the bonus due at once, yet stays well under the 24 hours after
    // which OnUpdate restarts the cycle.
    store.SetNextDailyDay(now.AddSeconds(-3600), 0, true);
    needDailyReward = true;
  } else if (*saved - now > kDaySeconds) {
    // The clock was set back: the next bonus is a day away at most, and nothing falls due for it.
    store.SetNextDailyDay(now.AddSeconds(kDaySeconds), store.PlayerData()->DailyReward->Day, true);
  }
  // Read back after the branches above, which have replaced a missing or malformed text, so there
  // is a date to dereference.
  needDateTime = *ParseSavedDateText(store.PlayerData()->DailyReward->NextDaySession);
}

void DailyRewardManager::OnUpdate() {
  if (!isInit) return;
  // Seconds since the bonus fell due; negative while waiting. At 18000 (five hours late) it is
  // due, at 86400 the cycle restarts, and below -86400 the clock has moved back and the saved time
  // is capped again.
  const double span = ProfileNow() - needDateTime;
  if (span >= kDaySeconds) {
    ResetDailyReward();
  } else if (span > 0) {
    needDailyReward = true;
  } else if (-span > kDaySeconds) {
    ReadNextClaim();
  }
}

void DailyRewardManager::ResetDailyReward() {
  // The saved claim time is now, so the bonus is still due after a restart.
  const DateTime now = ProfileNow();
  DataManager::Instance().SetNextDailyDay(now, 0, true);
  needDateTime = now;
  needDailyReward = true;
}

int DailyRewardManager::CurrentIndex() const {
  // The saved day keeps counting past the cycle: day 9 reads row 2. The clamp turns a negative
  // remainder into 0.
  return std::clamp(DataManager::Instance().PlayerData()->DailyReward->Day % DailyBonusConfig::kDays, 0, 6);
}

bool DailyRewardManager::GetDailyReward() {
  if (!needDailyReward || dailyConfig.DailyBonusInfos.size() != DailyBonusConfig::kDays) return false;
  // Keeps OnUpdate from judging the old claim time until the new one is stored.
  isInit = false;
  auto& store = DataManager::Instance();
  const int index = CurrentIndex();
  Log::Info("Add reward {}", index);
  const DailyBonusInfo& row = dailyConfig.DailyBonusInfos[static_cast<std::size_t>(index)];
  // Cleared before the grant, so a second claim made while the reward is being handed out is
  // refused.
  needDailyReward = false;
  if (rewards)
    rewards->GetReward(RewardInfo(row.rewardType, row.countReward, row.item, EventPlayerType::None, 1));
  store.SetNextDailyDay(ProfileNow().AddSeconds(kDaySeconds), store.PlayerData()->DailyReward->Day + 1, true);
  needDateTime = *ParseSavedDateText(store.PlayerData()->DailyReward->NextDaySession);
  isInit = true;
  return true;
}

// With 3 days claimed and none due, tiles 0 to 2 show as claimed and tile 2 is current; once the
// next is due, tile 3 becomes open and current. After day 7 is claimed the remainder is 0, which
// is read as 7 so that the full row stays claimed until the next bonus falls due.
DailyTileState DailyRewardManager::TileState(int day) const {
  const int claimed = DataManager::Instance().PlayerData()->DailyReward->Day;
  int a = claimed % DailyBonusConfig::kDays;
  // A whole cycle has just been claimed.
  if (claimed > 6 && a == 0 && !needDailyReward) a = DailyBonusConfig::kDays;
  if (a == DailyBonusConfig::kDays) return {true, true, day == 6};
  if (day < a) return {true, true, day == a - 1 && !needDailyReward};
  if (day == a && needDailyReward) return {true, false, true};
  return {};
}

}  // namespace verdantOrb
