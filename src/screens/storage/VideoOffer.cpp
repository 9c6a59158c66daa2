#include "screens/storage/VideoOffer.h"

#include "core/data/DataManager.h"
#include "core/helpers/CustomToast.h"
#include "screens/storage/EconomyText.h"
#include "services/ads/AdmobController.h"
#include "services/ads/RewardedAds.h"

namespace verdantOrb {

/// In its own file: the analytics header declares the same enumeration as the advertising one.
void SendStartWatchAds(int why, int day);

bool OfferVideo(WatchAdsTypeEnum why, Action onSuccess) {
  AdmobController* ads = AdmobController::Instance();
  if (!ads || !ads->IncentivizedAvailable() || !RewardedAds::IsAwake()) {
    const std::string error = RewardedAds::IsAwake() ? RewardedAds::Instance().msgError : "ads_video_error";
    ToastMessage::ShowCustom(Localised(error));
    return false;
  }
  SendStartWatchAds(static_cast<int>(why), DataManager::Instance().LastDay());
  RewardedAds::Instance().ShowRewardedVideo({}, std::move(onSuccess));
  return true;
}

}  // namespace verdantOrb
