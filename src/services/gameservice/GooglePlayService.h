// The game service on the device's social platform: reports go out one at a time per achievement.
#pragma once

#include <string>
#include <vector>

#include "services/gameservice/GameServiceInterfaces.h"
#include "services/gameservice/SocialPlatform.h"

namespace GameServices {

class GameServiceManager;

class GooglePlayService : public IGameService {
 public:
  GooglePlayService(ISocialPlatform& platform, const GameServiceManager& manager)
      : platform(platform), manager(manager) {}

  void Auth(std::function<void(bool)> onComplete, bool silent) override;
  bool IsAuthenticated() const override { return platform.IsSignedIn(); }
  engine::Routine ReportAchievementProgress(std::string achievementId, float percent) override;
  engine::Routine ActivateAchievement(std::string achievementId) override;
  engine::Routine GetListAchievements(std::function<void(PlatformAchievements)> result) override;
  std::string Name() const override { return "GameServices.GooglePlayService"; }

  /// The ids whose request is in flight.
  const std::vector<std::string>& Processing() const { return achievementsProcessing; }

 private:
  /// Waits for an earlier request of the same id, so that those of one id go out one after another.
  engine::Routine Send(std::string achievementId, double progress, std::string logStart,
                       std::string logMiddle);
  bool IsProcessing(const std::string& achievementId) const;

  ISocialPlatform& platform;
  const GameServiceManager& manager;
  std::vector<std::string> achievementsProcessing;
};

}  // namespace GameServices
