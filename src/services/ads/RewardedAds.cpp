/*
 * Wraps a video request in a one-time handler that clears the request flag, runs the caller's
 * actions and pushes the ad timer; debug builds with a controller show the fake ad instead.
 */
#include "services/ads/RewardedAds.h"

#include <memory>

#include "core/data/DataManager.h"
#include "core/helpers/CustomToast.h"
#include "core/localization/QLocalizationManager.h"
#include "engine/host/Host.h"
#include "services/ads/AdmobController.h"

namespace verdantOrb {
namespace {

void Toast(const std::string& key) {
  if (!key.empty()) ToastMessage::ShowCustom(QTools::QLocalizationManager::Instance().GetLocalText(key));
}

}  // namespace

Action RewardedAds::WhileAlive(Action action) const {
  if (!action) return {};
  // The check is made when the action runs, not when it is wrapped, since the controller's fake ad
  // can outlast this scene.
  return [self = Watched(), action = std::move(action)] {
    if (self.IsAlive()) action();
  };
}

void RewardedAds::ShowRewardedVideo(Action onAnyResult, Action onSuccess, Action onFailed, Action onSkipped) {
  AdmobController* ads = AdmobController::Instance();
  if (Device().isDebugBuild && ads) {
    ads->ShowFakeAd("Incentivized", WhileAlive(std::move(onSuccess)), WhileAlive(std::move(onFailed)),
                    WhileAlive(std::move(onSkipped)));
    return;
  }
  if (videoIsRequested) return;
  videoIsRequested = true;
  // Shared, because std::function copies the handler: the copy given to ShowReward and the one
  // called below must see the same flag.
  auto delivered = std::make_shared<bool>(false);
  auto handler = [self = Handle<RewardedAds>(this), delivered, onAnyResult, onSuccess, onFailed,
                  onSkipped](ShowResult result) {
    if (*delivered || !self) return;
    *delivered = true;
    self->HandleResult(result, onAnyResult, onSuccess, onFailed, onSkipped);
  };
  // With no controller or no video to show, the result is delivered at once, before this method
  // returns.
  if (!ads || !ads->ShowReward(handler)) handler(ShowResult::Failed);
}

void RewardedAds::HandleResult(ShowResult result, const Action& onAnyResult, const Action& onSuccess,
                               const Action& onFailed, const Action& onSkipped) {
  // Cleared before the actions run, so that one of them may request the next video.
  videoIsRequested = false;
  if (onAnyResult) onAnyResult();
  switch (result) {
    case ShowResult::Failed:
      Toast(msgError);
      if (onFailed) onFailed();
      break;
    case ShowResult::Skipped:
      Toast(msgSkipped);
      if (onSkipped) onSkipped();
      break;
    case ShowResult::Finished:
      if (onSuccess) onSuccess();
      break;
  }
  if (DataManager::IsAwake() && AdmobController::Instance()) {
    DataManager::Instance().UpdateTimerAds(AdmobController::Instance()->TimeDisplayReward());
  }
}

}  // namespace verdantOrb
