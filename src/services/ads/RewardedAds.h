// The one way a screen shows a rewarded video: it passes on the result once, with a toast for a failed or
// skipped video, and moves the ad timer.
#pragma once

#include <string>

#include "core/helpers/Singleton.h"
#include "services/ads/ShowResult.h"

namespace verdantOrb {

/// One per scene. An action runs only while this scene lives, and each video's result runs once.
class RewardedAds : public Singleton<RewardedAds> {
 public:
  /// Any action may be empty. Ignored while a video is on its way.
  void ShowRewardedVideo(Action onAnyResult, Action onSuccess, Action onFailed = {}, Action onSkipped = {});

  bool IsVideoRequested() const { return videoIsRequested; }

  std::string msgError = "ads_video_error";
  std::string msgSkipped = "ads_video_skipped";

 private:
  void HandleResult(ShowResult result, const Action& onAnyResult, const Action& onSuccess,
                    const Action& onFailed, const Action& onSkipped);
  /// The action, or nothing once this scene has gone.
  Action WhileAlive(Action action) const;

  bool videoIsRequested = false;
};

}  // namespace verdantOrb
