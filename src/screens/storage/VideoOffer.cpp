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
  // The video facade is made on first use.
  RewardedAds& videos = RewardedAds::Instance();
  if (!ads || !ads->IncentivizedAvailable()) {
    ToastMessage::ShowCustom(Localised(videos.msgError));
    return false;
  }
  SendStartWatchAds(static_cast<int>(why), DataManager::Instance().LastDay());
  videos.ShowRewardedVideo({}, std::move(onSuccess));
  return true;
}

}  // namespace verdantOrb
