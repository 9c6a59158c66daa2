/*
 * Drives the advertising service from the engine's callbacks. OnStart settles which controller
 * stays, StartNextFrame indexes the rules and starts the service one frame later, and Init then
 * loads the first interstitial and the banner. The service's reports only post steps to the shared
 * queue, and OnUpdate runs those on the main thread. ShowEvent counts its calls against a rule and
 * goes on to Show and ShowNow; closing an interstitial loads the next one and pushes the saved ad
 * timer.
 */
#include "services/ads/AdmobController.h"

#include <cmath>

#include "core/data/DataManager.h"
#include "engine/host/Host.h"
#include "services/ads/FakeAdsPanel.h"
#include "services/ads/UpdateBannerZone.h"

namespace verdantOrb {
namespace {

constexpr float kRetrySeconds = 5;
constexpr int kBannerPeriodMs = 60000;

bool AdsDisabledInProfile() { return DataManager::IsAwake() && DataManager::Instance().IsAdsDisabled(); }

}  // namespace

AdmobController::AdmobController(AdsConfig config, IAdsProvider& provider)
    : config(std::move(config)), provider(provider) {}

void AdmobController::OnCreate() {
  adCanvasGO = node.TryFind("AdCanvas");
  if (adCanvasGO) fakeAdevert = adCanvasGO->Find("FakeAdsPanel").Get<FakeAdsPanel>();
  CloseFakeAd();
}

void AdmobController::OnDestroy() { CloseFakeAd(); }

void AdmobController::OnStart() {
  // A later copy returns before StartNextFrame, so that one controller alone sets up the service
  // and requests ads.
  if (instance && instance.Get() != this) {
    node.Destroy();
    return;
  }
  instance = this;
  node.KeepAcrossScenes();
  StartRoutine(StartNextFrame());
}

Routine AdmobController::StartNextFrame() {
  co_await NextFrame();
  for (const AdsRule& rule : config.rules) {
    // With two rules for one event the first counts and the second is ignored.
    if (rulesIndex.contains(rule.adsEvent)) continue;
    rulesIndex[rule.adsEvent] = rule;
    showCount[rule.adsEvent] = 0;
  }
  appId = config.appIdAndroid;
  bannerId = config.bannerIdAndroid;
  interId = config.interIdAndroid;
  rewardId = config.rewardIdAndroid;
  if (config.needAppId) provider.Initialize(appId);
  provider.InitializeMediation();
  if (config.needRewardId && !rewardId.empty()) {
    // The request is built anew for each load, retries included, so AdmobReward keeps no copy of
    // the settings.
    reward.Init(rewardId, [this] { return GetAdRequest(); });
    hasRewardOperator = true;
  }
  // The rules and the rewarded video are already set up by now. A debug build stops here, which
  // leaves `inited` false and ShowNow with just the fake ad.
  if (Device().isDebugBuild) co_return;
  if (AdsDisabledInProfile()) {
    // Stops later interstitials and banners; rewarded videos do not read this switch and stay
    // available.
    config.isEnabled = false;
  } else {
    Init(true);
  }
}

void AdmobController::Init(bool enable) {
  if (inited || !enable) return;
  inited = true;
  RequestInterstitial();
  RequestBanner(kBannerPeriodMs);
  // Zero asks for the least height, so room is kept before the banner arrives; its real height
  // comes later through the queue.
  SetAdBannerHeight(0);
}

AdRequest AdmobController::GetAdRequest() const { return {.testDevices = config.testDevices}; }

void AdmobController::RequestInterstitial() {
  if (!config.isEnabled) return;
  // The report holds its own share of the queue, so it can still post after the controller has
  // gone; `this` is used only inside the step, which OnUpdate runs.
  provider.LoadInterstitial(interId, GetAdRequest(),
                            {.loadFinished = {}, .opening = {}, .closed = [queue = queue, this] {
                               queue->Post([this] { HandleAdClosed(); });
                             }});
}

void AdmobController::HandleAdClosed() {
  if (!config.isEnabled) return;
  RequestInterstitial();
  if (DataManager::IsAwake()) PushTimer(config.TimeDisplay);
}

void AdmobController::RequestBanner(int msPeriod) {
  if (!config.isEnabled) {
    Log::Info("ADS: Banner NOT REQUIRED (ads disabled).");
    return;
  }
  if (config.isManualBannerSchedule) {
    StartRoutine(RepeatBanner(static_cast<float>(msPeriod) / 1000));
  } else {
    LoadBanner();
  }
}

Routine AdmobController::RepeatBanner(float seconds) {
  for (;;) {
    LoadBanner();
    co_await Seconds(seconds);
  }
}

void AdmobController::LoadBanner() {
  provider.LoadBanner(
      bannerId, GetAdRequest(),
      {.loaded =
           [queue = queue, this](float heightPixels) {
             queue->Post([this, heightPixels] {
               if (config.m_isBannerVisible) SetAdBannerHeight(heightPixels);
               isBannerLoaded = true;
               Log::Info("ADS: Banner LoadAd SUCCESS.");
             });
           },
       .failed = [queue = queue] { queue->Post([] { Log::Info("ADS: Banner LoadAd FAILED."); }); }});
}

float AdmobController::AdBannerHeight() const { return UpdateBannerZone::Instance().AdBannerHeight(); }

void AdmobController::SetAdBannerHeight(float pixels) {
  // At 160 dots per inch one density-independent pixel is one pixel. With min_dp 50 and 320 dots
  // per inch the least height is 50 * 320 / 160 = 100 pixels.
  const float least = std::nearbyint(config.min_dp * provider.DotsPerInch() / 160);
  // With ads switched off no banner comes, so none is given room.
  const bool isOff = AdsDisabledInProfile() || !config.isEnabled;
  UpdateBannerZone::Instance().SetAdBannerHeight(isOff ? 0 : std::max(pixels, least));
}

void AdmobController::Show(float time) {
  if (!config.isEnabled) {
    Log::Info("ADS: Disabled.");
    return;
  }
  if (time > 0) {
    StartRoutine(ShowLater(time));
  } else {
    ShowNow();
  }
}

Routine AdmobController::ShowLater(float seconds) {
  co_await Seconds(seconds);
  ShowNow();
}

void AdmobController::ShowNow() {
  if (Device().isDebugBuild) ShowFakeAd("Interstitial", {}, {}, {});
  if (!inited || !provider.IsInterstitialLoaded()) {
    Log::Info("ADS: Interstitial is null or not yet loaded.");
    return;
  }
  Log::Info("ADS: Interstitial starts.");
  provider.ShowInterstitial();
}

void AdmobController::ShowEvent(AdsEvent adsEvent) {
  const auto found = rulesIndex.find(adsEvent);
  if (found == rulesIndex.end()) {
    Log::Error("ADS: \"{}\": Rule is not defined!", NameOf(adsEvent));
    return;
  }
  const AdsRule& rule = found->second;
  const int count = ++showCount[adsEvent];
  // With skip 2 and rate 3, calls 1 and 2 are skipped, 3 and 4 wait, and call 5 gives n = 3 and
  // shows; the next to show is call 8. The remainder below needs a rate above 0, which
  // AdsConfig::Validate demands.
  const int n = count - rule.skip;
  if (n <= 0) {
    Log::Info("ADS: \"{}\" skipped: {} of {} to skip, rate {}", NameOf(adsEvent), count, rule.skip,
              rule.rate);
  } else if (n % rule.rate == 0) {
    Log::Info("ADS: \"{}\" shows: counter {}, rate {}", NameOf(adsEvent), n, rule.rate);
    Show(rule.delay);
  } else {
    Log::Info("ADS: \"{}\" waits: counter {}, rate {}", NameOf(adsEvent), n, rule.rate);
  }
}

bool AdmobController::IncentivizedAvailable() const {
  if (!config.needRewardId || rewardId.empty()) return false;
  return Device().isDebugBuild || reward.IsReady();
}

bool AdmobController::ShowReward(AdmobReward::ResultCallback callback) {
  return hasRewardOperator && reward.ShowReward(std::move(callback));
}

void AdmobController::OnUpdate() {
  for (const Action& step : queue->TakeAll()) step();
  // The kept step stays in the queue during the wait, so without the running check each frame
  // would start another routine.
  if (queue->PeekDelayed() && !delayedRoutine.IsRunning()) delayedRoutine = StartRoutine(RunDelayed());
}

Routine AdmobController::RunDelayed() {
  co_await Seconds(kRetrySeconds);
  // Read after the wait, so the newest retry is the one that runs, and cleared before it runs, so
  // that a retry posted by the step itself is not wiped.
  const Action step = queue->PeekDelayed();
  queue->ClearDelayed();
  if (step) step();
}

void AdmobController::ShowFakeAd(const std::string& message, Action finish, Action cancel, Action skip) {
  // Read only while no fake ad is open; a second one on top would find the volume already at 0 and
  // later give back silence.
  if (!fakeAd.IsOpen()) foundVolume = Sounds().ListenerVolume();
  isShowing = true;
  fakeAd.Open();
  Sounds().SetListenerVolume(0);
  if (fakeAdevert) {
    fakeAdevert->Init(message, std::move(finish), std::move(cancel), std::move(skip),
                      [this] { CloseFakeAd(); });
  }
  if (adCanvasGO) adCanvasGO->SetActive(true);
  if (DataManager::IsAwake())
    PushTimer(message == "Incentivized" ? config.TimeDisplayReward : config.TimeDisplay);
}

void AdmobController::CloseFakeAd() {
  // Only the controller that showed the fake ad gives the time and sound back: a new copy leaves them.
  if (fakeAd.IsOpen()) {
    isShowing = false;
    fakeAd.Close();
    Sounds().SetListenerVolume(foundVolume);
  }
  if (adCanvasGO) adCanvasGO->SetActive(false);
}

void AdmobController::PushTimer(float seconds) { DataManager::Instance().UpdateTimerAds(seconds); }

}  // namespace verdantOrb
