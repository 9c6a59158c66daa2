// The thin layer between the game and the online game service: sign-in, achievement reports, the player's
// achievements and the service's own view of them. Lives for the whole process.
#pragma once

#include <memory>

#include "core/game/OnlineGameService.h"
#include "core/helpers/Singleton.h"
#include "services/gameservice/SocialPlatform.h"

namespace GameServices {

class GameServiceManager : public verdantOrb::Singleton<GameServiceManager> {
 public:
  GameServiceManager();

  /// The device's platform, which every service made from now on uses.
  void UsePlatform(std::unique_ptr<ISocialPlatform> newPlatform) { platform = std::move(newPlatform); }
  ISocialPlatform* Platform() const { return platform.get(); }

  bool IsAutheticated() const;
  /// Every call makes a new service the active one.
  void Auth(std::function<void(bool)> onComplete, bool silent);
  void SetAchievementsController(IAchievementsController* controller) { achievementsController = controller; }
  /// `percentProgress` from 0 to 1. Dropped while not signed in: there is no queue and no retry.
  void ReportProgress(const std::string& achievementId, float percentProgress);
  void ActivateAchievement(const std::string& achievementId);
  /// Answers no list at once while not signed in.
  void GetListAchievements(std::function<void(PlatformAchievements)> result);
  static void ShowAchievements();

  IAchievementsController* AchievementsController() const { return achievementsController; }
  IGameService* ActiveService() const { return activeService.get(); }
  /// For a service of another kind, such as one that only logs.
  void UseService(std::shared_ptr<IGameService> service) { activeService = std::move(service); }

  /// What the game manager is given to sign in and to open the view with.
  verdantOrb::OnlineGameService& ForGameManager() { return link; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  /// The game manager's way in, which hands over the achievements after its sign-in.
  class Link : public verdantOrb::OnlineGameService {
   public:
    explicit Link(GameServiceManager& manager) : manager(manager) {}
    bool IsAutheticated() const override { return manager.IsAutheticated(); }
    void Auth(std::function<void(bool)> onComplete, bool silent) override;
    void TakeAchievements() override;
    void ShowAchievements() override { GameServiceManager::ShowAchievements(); }

   private:
    GameServiceManager& manager;
  };

  void OpenView() const;

  Link link{*this};
  std::unique_ptr<ISocialPlatform> platform;
  /// Shared with its running routines, which a new sign-in must not cut short.
  std::shared_ptr<IGameService> activeService;
  IAchievementsController* achievementsController = nullptr;
};

}  // namespace GameServices
