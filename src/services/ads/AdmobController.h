// The one advertising controller of the process: the banner, interstitials with their pause interval, the
// rewarded video, the hand-over of the service's reports to the main thread, and the debug-build fake ad.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/screens/Overlay.h"
#include "services/ads/AdmobReward.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/IAdsProvider.h"
#include "services/ads/MainThreadQueue.h"

namespace verdantOrb {

class FakeAdsPanel;

/// Its node holds "AdCanvas" with the FakeAdsPanel. The first controller started is kept across scenes; a
/// later scene's copy destroys itself at its start.
class AdmobController : public Component {
 public:
  using AdmobReward = verdantOrb::AdmobReward;
  using Rule = AdsRule;
  using AdsEvent = verdantOrb::AdsEvent;

  AdmobController(AdsConfig config, IAdsProvider& provider);

  /// The controller that won, or null.
  static AdmobController* Instance() { return instance.Get(); }
  /// A fake ad is on the screen.
  static bool IsShowing() { return isShowing; }

  /// An interstitial after `time` seconds of game time, or at once.
  void Show(float time);
  void ShowNow();
  void ShowEvent(AdsEvent adsEvent);
  bool IncentivizedAvailable() const;
  /// Shows a rewarded video; false when none could be shown. The callback runs on the main thread.
  bool ShowReward(AdmobReward::ResultCallback callback);

  float AdBannerHeight() const;
  /// In pixels; at least the least banner height, and 0 while ads are off.
  void SetAdBannerHeight(float pixels);

  void ShowFakeAd(const std::string& message, Action finish, Action cancel, Action skip);
  /// Gives back the time scale and the volume that the fake ad found.
  void CloseFakeAd();

  /// Once: the first interstitial and the banner.
  void Init(bool enable);
  AdRequest GetAdRequest() const;

  float TimeDisplay() const { return config.TimeDisplay; }
  float TimeDisplayReward() const { return config.TimeDisplayReward; }
  bool IsEnabled() const { return config.isEnabled; }
  bool IsBannerLoaded() const { return isBannerLoaded; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Routine StartNextFrame();
  Routine ShowLater(float seconds);
  Routine RunDelayed();
  Routine RepeatBanner(float seconds);
  void RequestInterstitial();
  void RequestBanner(int msPeriod);
  void LoadBanner();
  void HandleAdClosed();
  static void PushTimer(float seconds);

  static inline Handle<AdmobController> instance;
  static inline bool isShowing = false;

  AdsConfig config;
  IAdsProvider& provider;
  std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
  AdmobReward reward{provider, queue};
  std::string appId;
  std::string bannerId;
  std::string interId;
  std::string rewardId;
  bool inited = false;
  bool isBannerLoaded = false;
  bool hasRewardOperator = false;
  std::map<AdsEvent, AdsRule> rulesIndex;
  std::map<AdsEvent, int> showCount;
  RoutineHandle delayedRoutine;
  Node* adCanvasGO = nullptr;
  FakeAdsPanel* fakeAdevert = nullptr;
  /// What the fake ad found, to give back when it closes.
  /// Up with the fake ad; the back key leaves it to its buttons.
  Overlay fakeAd;
  float foundVolume = 1;
};

}  // namespace verdantOrb
