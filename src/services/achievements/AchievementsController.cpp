/*
 * Keeps the statistics' counts and derives the earned achievements from them. Init takes the
 * configuration, OnStart loads the stored counts and rebuilds the earned list, and Increment then
 * grows a count, stores it and announces what it newly earned. CheckGetAchievement works the other
 * way round, raising counts to match what the game service reports. Until OnStart has run, counts
 * read as 0, so Init and OnStart must come before the first Increment.
 */
#include "services/achievements/AchievementsController.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "engine/files/SettingsStore.h"
#include "services/gameservice/GameServiceManager.h"

namespace verdantOrb {
namespace {

// Progress from 0 up to at most 1: 250 of 1000 gives 0.25, and 1500 of 1000 gives 1. The casts
// matter, as integer division would give 0 for the first.
float Share(int value, int limit) {
  return std::min(static_cast<float>(value) / static_cast<float>(limit), 1.0f);
}

}  // namespace

AchievementsController::AchievementsController() { BecomeInstance(); }

// Empties the counts and the earned list, so nothing from an earlier configuration remains;
// OnStart fills both again.
void AchievementsController::Init(AchievementConfig config) {
  achievementsConfig = std::move(config);
  statValues.clear();
  earnedAchievements.clear();
  if (DataManager::IsAwake()) DataManager::Instance().AddAchievementSource(*this);
}

void AchievementsController::OnStart() {
  // Each statistic is stored under its member name, so renaming a member would lose its stored
  // count.
  for (const StatisticValues statistic : MembersOf<StatisticValues>()) {
    statValues[statistic] = Settings().GetInt(NameOf(statistic));
  }
  for (const AchievementInfo& info : achievementsConfig.Achievements) {
    if (info.isBlock) continue;
    const int value = Value(info.StatValue);
    // The earned list isn't stored here but worked out again from the counts. These achievements
    // are reported to the service once more, while the earned listener isn't called, so old ones
    // aren't announced at each start.
    if (value >= info.Limit && !IsEarned(info.Id)) {
      earnedAchievements.push_back(info.Id);
      Report(info, value);
    }
  }
  Log::Info("Achievements controller started!");
  node.KeepAcrossScenes();
}

void AchievementsController::OnDestroy() {
  if (DataManager::IsAwake()) DataManager::Instance().RemoveAchievementSource(*this);
}

// A statistic without an entry counts as 0, and asking for it adds none to the map.
int AchievementsController::Value(StatisticValues statType) const {
  const auto found = statValues.find(statType);
  return found == statValues.end() ? 0 : found->second;
}

bool AchievementsController::IsEarned(AchievementNames id) const {
  return std::ranges::find(earnedAchievements, id) != earnedAchievements.end();
}

// Sends the member name as the id, the same form that TryGetAchievement looks up. Without a game
// service nothing is sent, and the achievement still counts as earned.
void AchievementsController::Report(const AchievementInfo& info, int value) const {
  if (GameServices::GameServiceManager::IsAwake()) {
    GameServices::GameServiceManager::Instance().ReportProgress(NameOf(info.Id), Share(value, info.Limit));
  }
}

// The count is updated and stored before the achievements are checked. With a limit of 10, a step
// from 9 to 10 earns the achievement; at 11 IsEarned skips it, so it is announced once. One step
// can earn several that share the statistic.
void AchievementsController::Increment(StatisticValues statType, int increment) {
  const int value = Value(statType) + increment;
  statValues[statType] = value;
  Settings().SetInt(NameOf(statType), value);
  std::vector<AchievementNames> earned;
  for (const AchievementInfo& info : achievementsConfig.Achievements) {
    if (info.isBlock || info.StatValue != statType || value < info.Limit || IsEarned(info.Id)) continue;
    earnedAchievements.push_back(info.Id);
    earned.push_back(info.Id);
    Report(info, value);
  }
  // The listener is called once, after the loop, with everything this step earned, so it sees the
  // counts and the earned list already complete.
  if (!earned.empty() && earnListener) earnListener->AchievementsEarned(earned);
}

AchievementData AchievementsController::Row(const AchievementInfo& info) const {
  const int value = Value(info.StatValue);
  return {.Info = info, .Earned = IsEarned(info.Id), .Value = value, .Percent = Share(value, info.Limit)};
}

std::vector<AchievementData> AchievementsController::GetAchievementsTable() const {
  std::vector<AchievementData> table;
  for (const AchievementInfo& info : achievementsConfig.Achievements) {
    if (!info.isBlock) table.push_back(Row(info));
  }
  return table;
}

// Filters the full table, so blocked achievements are left out and the configuration order is
// kept.
std::vector<AchievementData> AchievementsController::GetAchievements(StatisticValues statType) const {
  std::vector<AchievementData> table = GetAchievementsTable();
  std::erase_if(table, [&](const AchievementData& row) { return row.Info.StatValue != statType; });
  return table;
}

// Blocked entries are passed over, so the threshold comes from the first entry still in use. No
// such entry gives no row.
std::optional<AchievementRow> AchievementsController::FirstRow(StatisticValues statistic) const {
  // Asked on every day: the configuration is walked, not copied into a table.
  for (const AchievementInfo& info : achievementsConfig.Achievements) {
    if (!info.isBlock && info.StatValue == statistic)
      return AchievementRow{.HelperValue = info.HelperValue, .StatValue = info.StatValue};
  }
  return std::nullopt;
}

// First collects the achievements the service calls completed, then applies them to the local
// counts. A missing answer is treated as an empty list and changes nothing.
void AchievementsController::CheckGetAchievement(const GameServices::PlatformAchievements& list) {
  std::vector<AchievementNames> completed;
  for (const GameServices::PlatformAchievement& answered :
       list.value_or(std::vector<GameServices::PlatformAchievement>{})) {
    if (!answered.completed) continue;
    // Answers are matched by Google Play id; an id that the configuration doesn't know is ignored.
    const auto match = std::ranges::find(achievementsConfig.Achievements, answered.id,
                                         &AchievementInfo::GooglePlayServiceId);
    if (match != achievementsConfig.Achievements.end()) completed.push_back(match->Id);
  }
  for (const AchievementInfo& info : achievementsConfig.Achievements) {
    // Counts already at the limit are left alone, so a count is raised here and never lowered:
    // with a limit of 10, 3 becomes 10 and 60 stays 60.
    if (info.isBlock || Value(info.StatValue) >= info.Limit) continue;
    if (std::ranges::find(completed, info.Id) == completed.end()) continue;
    statValues[info.StatValue] = info.Limit;
    Settings().SetInt(NameOf(info.StatValue), info.Limit);
    if (!IsEarned(info.Id)) earnedAchievements.push_back(info.Id);
    // The reward may have been collected before the statistics were cleared; it is collected once.
    DataManager& data = DataManager::Instance();
    if (!data.IsGetAchievement(info.Id)) data.AddGetAchievement(info.Id, true);
  }
}

const GameServices::IAchievement* AchievementsController::TryGetAchievement(
    const std::string& achievementId) const {
  return achievementsConfig.TryGetValue(achievementId);
}

}  // namespace verdantOrb
