// What the game manager asks of the online game service: sign-in and its achievements view.
#pragma once

#include <functional>

namespace verdantOrb {

class OnlineGameService {
 public:
  virtual ~OnlineGameService() = default;

  virtual bool IsAutheticated() const = 0;
  virtual void Auth(std::function<void(bool)> onComplete, bool silent) = 0;
  /// After a sign-in through the game manager succeeded: the service reports the game's achievements.
  virtual void TakeAchievements() = 0;
  virtual void ShowAchievements() = 0;
};

}  // namespace verdantOrb
