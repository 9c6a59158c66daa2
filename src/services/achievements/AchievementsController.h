// Counts the statistics and turns them into achievements; reports each earned one to the game service and
// tells the earned listener. The statistics live in the settings store, outside the saved profile, so a
// new profile keeps them. Lives for the whole process.
#pragma once

#include <map>
#include <vector>

#include "core/data/ProfileSources.h"
#include "core/helpers/Singleton.h"
#include "services/achievements/AchievementData.h"

namespace verdantOrb {

class AchievementsController : public Singleton<AchievementsController>,
                               public GameServices::IAchievementsController,
                               public IAchievementSource {
 public:
  AchievementsController();

  /// From the bootstrap, right after the controller is made.
  void Init(AchievementConfig config);

  /// The one way a statistic grows. The settings store writes it with its other changes, a few seconds later.
  void Increment(StatisticValues statType, int increment);
  /// Every achievement that is not blocked, in configuration order.
  std::vector<AchievementData> GetAchievementsTable() const;
  std::vector<AchievementData> GetAchievements(StatisticValues statType) const;
  /// Takes over what the service says is completed: raised to the limit, earned and collected, without a
  /// popup.
  void CheckGetAchievement(const GameServices::PlatformAchievements& list);
  const GameServices::IAchievement* TryGetAchievement(const std::string& achievementId) const override;
  /// At most one; it clears itself before it goes.
  void SetAchievementListener(IAchievementGlobalEarnedListener* listener) { earnListener = listener; }

  int Value(StatisticValues statType) const;
  bool IsEarned(AchievementNames id) const;
  const AchievementConfig& Config() const { return achievementsConfig; }

  // What the store asks for, to count the ten-day and win-by-day statistics.
  std::optional<AchievementRow> FirstRow(StatisticValues statistic) const override;
  void Increment(StatisticValues statistic) override { Increment(statistic, 1); }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  AchievementData Row(const AchievementInfo& info) const;
  void Report(const AchievementInfo& info, int value) const;

  std::map<StatisticValues, int> statValues;
  std::vector<AchievementNames> earnedAchievements;
  AchievementConfig achievementsConfig;
  IAchievementGlobalEarnedListener* earnListener = nullptr;
};

}  // namespace verdantOrb
