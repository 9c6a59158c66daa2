// The game's side of the online game service: the service itself, an achievement's service ids, and where
// the service finds them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace GameServices {

/// One achievement as the service answers it: the only two values the game reads.
struct PlatformAchievement {
  std::string id;
  bool completed = false;
};

/// None when the service answered nothing.
using PlatformAchievements = std::optional<std::vector<PlatformAchievement>>;

class IGameService {
 public:
  virtual ~IGameService() = default;

  virtual void Auth(std::function<void(bool)> onComplete, bool silent) = 0;
  virtual bool IsAuthenticated() const = 0;
  /// `percent` from 0 to 1.
  virtual engine::Routine ReportAchievementProgress(std::string achievementId, float percent) = 0;
  virtual engine::Routine ActivateAchievement(std::string achievementId) = 0;
  virtual engine::Routine GetListAchievements(std::function<void(PlatformAchievements)> result) = 0;
  /// Its text form, for the log.
  virtual std::string Name() const = 0;
};

class IAchievement {
 public:
  virtual ~IAchievement() = default;

  /// The `GooglePlayServiceId` of the record behind it.
  virtual const std::string& GooglePlayId() const = 0;
  virtual const std::string& GameCenterId() const = 0;
};

class IAchievementsController {
 public:
  virtual ~IAchievementsController() = default;

  /// `achievementId` is an achievement's member name. Null when the configuration has none of that id.
  virtual const IAchievement* TryGetAchievement(const std::string& achievementId) const = 0;
};

}  // namespace GameServices
