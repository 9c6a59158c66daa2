// The social platform on the device: a local player who signs in, and achievement progress kept in
// "game-service.json" in the data folder. It uses no network; answers come a moment later.
#pragma once

#include <map>

#include "engine/base/Lifetime.h"
#include "engine/files/BackgroundWriter.h"
#include "platform/gameservice/LocalAnswers.h"
#include "services/gameservice/SocialPlatform.h"

namespace verdantOrb {

class LocalPlayService : public GameServices::ISocialPlatform {
 public:
  static constexpr const char* kFileName = "game-service.json";
  /// How long the platform takes to answer.
  static constexpr double kAnswerSeconds = 0.25;

  /// Reads what an earlier run kept; a damaged file is kept aside and the player starts signed out.
  LocalPlayService();
  /// Answers still on their way are dropped.
  ~LocalPlayService() override;
  LocalPlayService(const LocalPlayService&) = delete;
  LocalPlayService& operator=(const LocalPlayService&) = delete;

  void Activate(bool debugLog) override;
  /// A silent sign-in succeeds only for a player who has signed in on this device before.
  void Authenticate(bool silent, std::function<void(bool)> done) override;
  bool IsSignedIn() const override { return isSignedIn; }
  std::string UserName() const override { return isSignedIn ? "Player" : ""; }
  void LoadAchievements(std::function<void(std::vector<GameServices::PlatformAchievement>)> done) override;
  /// Progress never goes back; 100 completes the achievement.
  void ReportProgress(const std::string& serviceId, double progress, std::function<void(bool)> done) override;
  /// The achievements view of this scene.
  void ShowAchievementsUI() override;

  /// The progress kept for a service id, 0 to 100.
  double Progress(const std::string& serviceId) const;

 private:
  void Answer(Action answer);
  void Save();

  engine::Handle<LocalAnswers> answers;
  engine::BackgroundWriter writer;
  std::map<std::string, double> progress;
  bool hasSignedInBefore = false;
  bool isSignedIn = false;
  bool isActive = false;
};

}  // namespace verdantOrb
