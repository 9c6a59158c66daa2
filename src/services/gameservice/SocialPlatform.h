// What the game asks of the device's social platform: a signed-in player, achievements and their view.
// Answers come later, through the callbacks, on the main thread.
#pragma once

#include <functional>
#include <string>

#include "services/gameservice/GameServiceInterfaces.h"

namespace GameServices {

class ISocialPlatform {
 public:
  virtual ~ISocialPlatform() = default;

  /// Builds the default client configuration, starts the platform with it and makes it the active one.
  virtual void Activate(bool debugLog) = 0;
  virtual void Authenticate(bool silent, std::function<void(bool success)> done) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual std::string UserName() const = 0;
  virtual void LoadAchievements(std::function<void(std::vector<PlatformAchievement>)> done) = 0;
  /// `progress` from 0 to 100.
  virtual void ReportProgress(const std::string& serviceId, double progress,
                              std::function<void(bool success)> done) = 0;
  virtual void ShowAchievementsUI() = 0;
};

}  // namespace GameServices
