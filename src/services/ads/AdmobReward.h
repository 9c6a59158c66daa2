// The rewarded video: one shared video object of the advertising service, requested again after every
// result and every failed load, and the one callback that waits for the current video's result.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/ads/IAdsProvider.h"
#include "services/ads/MainThreadQueue.h"
#include "services/ads/ShowResult.h"

namespace verdantOrb {

class AdmobReward {
 public:
  using ResultCallback = std::function<void(ShowResult)>;

  AdmobReward(IAdsProvider& provider, std::shared_ptr<MainThreadQueue> queue)
      : provider(provider), queue(std::move(queue)) {}

  /// Only the first call does anything: it attaches the reports and requests the first video.
  void Init(std::string unitId, std::function<AdRequest()> requestMaker);
  bool IsInited() const { return isInited; }
  void RequestRewardBasedVideo();
  /// Keeps the callback and shows a loaded video; false when there is none or it could not be shown.
  bool ShowReward(ResultCallback callback);
  bool IsReady() const { return isInited && provider.IsRewardedLoaded(); }

 private:
  /// Runs on the main thread. The callback is given away, so that a result is delivered at most once.
  void Deliver(ShowResult result);

  IAdsProvider& provider;
  std::shared_ptr<MainThreadQueue> queue;
  std::string rewardId;
  std::function<AdRequest()> makeRequest;
  ResultCallback kept;
  bool wasCurrentVideoRewarded = false;
  bool isInited = false;
};

}  // namespace verdantOrb
