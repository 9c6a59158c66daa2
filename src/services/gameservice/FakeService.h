// A game service without state that only logs and says yes; for trying the game's side without a platform.
#pragma once

#include "services/gameservice/GameServiceInterfaces.h"

namespace GameServices {

class GameServiceManager;

class FakeService : public IGameService {
 public:
  explicit FakeService(const GameServiceManager& manager) : manager(manager) {}

  void Auth(std::function<void(bool)> onComplete, bool silent) override;
  bool IsAuthenticated() const override { return true; }
  engine::Routine ReportAchievementProgress(std::string achievementId, float percent) override;
  engine::Routine ActivateAchievement(std::string achievementId) override;
  engine::Routine GetListAchievements(std::function<void(PlatformAchievements)> result) override;
  std::string Name() const override { return "GameServices.FakeService"; }

 private:
  const GameServiceManager& manager;
};

}  // namespace GameServices
