/*
 * Compares the clock with two moments, the saved ad timer and the next allowed prompt; one call of
 * Ads asks for the prompt or an interstitial, not both.
 */
#include "services/ads/AdsPacing.h"

#include "core/data/DataManager.h"
#include "core/data/SavedDate.h"
#include "core/game/GameState.h"
#include "services/ads/AdmobController.h"
#include "services/rateus/RateUsManager.h"

namespace verdantOrb {
namespace {

constexpr double kFirstPromptSeconds = 180;
constexpr double kNextPromptSeconds = 600;

}  // namespace

void AdsPacing::Start(const Tracked& owner) {
  DataManager& data = DataManager::Instance();
  data.UpdateTimeAdsAction.Connect(owner, [this] { UpdateCountAds(); });
  if (const AdmobController* ads = AdmobController::Instance()) data.UpdateTimerAds(ads->TimeDisplay());
  // Read here as well, so that needDateTime is set even with no controller to push the timer.
  UpdateCountAds();
  needTimePopup = Now().AddSeconds(kFirstPromptSeconds);
}

void AdsPacing::Stop(const Tracked& owner) {
  if (DataManager::IsAwake()) DataManager::Instance().UpdateTimeAdsAction.Disconnect(owner);
}

void AdsPacing::UpdateCountAds() {
  needDateTime = FromSavedDate(DataManager::Instance().PlayerData()->TimerAds);
}

void AdsPacing::Ads(bool mayShowInterstitial) {
  const DateTime now = Now();
  if (now <= needDateTime) return;
  DataManager& data = DataManager::Instance();
  if (data.MainParameter() > static_cast<float>(displayRateUs) && !RateUsManager::PlayerRatedUs) {
    // Until this moment has passed, the code falls through to the interstitial. Started at 0 s,
    // the prompt waits until past 180 s; shown at 200 s, it then waits until past 800 s.
    if (now > needTimePopup) {
      RateUsManager::ShowRateUsWindows(StateGameEnum::Game);
      needTimePopup = now.AddSeconds(kNextPromptSeconds);
      return;
    }
  }
  if (data.IsAdsDisabled() || !mayShowInterstitial) return;
  if (AdmobController* ads = AdmobController::Instance()) ads->Show(0);
}

}  // namespace verdantOrb
