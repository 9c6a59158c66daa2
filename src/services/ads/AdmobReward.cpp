/*
 * Cycles one rewarded video through load, show and result: ShowReward keeps the callback, the
 * queued reports decide between Finished and Skipped, and Deliver calls it and requests the next
 * video.
 */
#include "services/ads/AdmobReward.h"

namespace verdantOrb {

void AdmobReward::Init(std::string unitId, std::function<AdRequest()> requestMaker) {
  if (isInited) return;
  isInited = true;
  rewardId = std::move(unitId);
  makeRequest = std::move(requestMaker);
  // The reports only hand steps over: the service may call them on a thread of its own.
  provider.SetRewardedReports({
      .loaded = {},
      .failedToLoad =
          [queue = queue, this](const std::string& message) {
            queue->Post([message] { Log::Warning("REWARDED VIDEO LOADING FAIL: {}", message); });
            // Held back instead of run at once, so that a lasting failure, such as no network,
            // does not turn into a rapid loop of requests.
            queue->PostDelayed([this] { RequestRewardBasedVideo(); });
          },
      .opening = {},
      .started = [queue = queue, this] { queue->Post([this] { wasCurrentVideoRewarded = false; }); },
      .rewarded =
          [queue = queue, this] {
            queue->Post([this] {
              if (!kept) return;
              wasCurrentVideoRewarded = true;
              Deliver(ShowResult::Finished);
            });
          },
      .closed =
          [queue = queue, this] {
            queue->Post([this] {
              // After a reward the result has already gone out as Finished, so the close adds
              // nothing; a close without a reward means Skipped.
              if (wasCurrentVideoRewarded || !kept) return;
              Deliver(ShowResult::Skipped);
            });
          },
      .leftApplication = {},
  });
  RequestRewardBasedVideo();
}

void AdmobReward::RequestRewardBasedVideo() { provider.LoadRewarded(rewardId, makeRequest()); }

bool AdmobReward::ShowReward(ResultCallback callback) {
  kept = std::move(callback);
  wasCurrentVideoRewarded = false;
  if (IsReady() && provider.ShowRewarded()) return true;
  kept = {};  // The caller reports the failure itself.
  return false;
}

void AdmobReward::Deliver(ShowResult result) {
  // Emptied before the call, so that a callback which shows another video does not have its new
  // callback erased.
  const ResultCallback callback = std::exchange(kept, {});
  callback(result);
  RequestRewardBasedVideo();
}

}  // namespace verdantOrb
