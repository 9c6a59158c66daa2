// Shows newly earned achievements one at a time in the game's popup, which offers the reward at once.
#pragma once

#include <vector>

#include "core/Common.h"
#include "services/achievements/AchievementData.h"

namespace verdantOrb {

/// The popup the queue feeds.
class IAchievementPopup {
 public:
  virtual ~IAchievementPopup() = default;
  virtual bool IsPopupShown() const = 0;
  virtual void ShowAchievement(const AchievementInfo& info) = 0;
};

class AchievementsDisplayController : public Component, public IAchievementGlobalEarnedListener {
 public:
  /// Takes the earned achievements from the achievements controller from now on.
  void Init();
  void SetPopup(IAchievementPopup* achievementPopup) { popup = achievementPopup; }
  /// The new batch replaces the queue: what is still waiting gets no popup, yet stays collectable in
  /// the achievements tab.
  void AchievementsEarned(const std::vector<AchievementNames>& achEarned) override;

  const std::vector<AchievementNames>& Queue() const { return achivEarned; }

 protected:
  void OnDestroy() override;

 private:
  Routine ShowQueue();

  std::vector<AchievementNames> achivEarned;
  RoutineHandle showing;
  IAchievementPopup* popup = nullptr;
  bool isListening = false;
};

}  // namespace verdantOrb
