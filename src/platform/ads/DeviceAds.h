// The advertising service of this device, with no network: a slim banner at the bottom of the safe area,
// an interstitial card that closes at once and a rewarded card with a countdown that can be skipped. They
// show game hints, marked as the advertising space, and the game's time stands still under a card.
#pragma once

#include <optional>

#include "core/Common.h"
#include "core/screens/Overlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/ads/IAdsProvider.h"

namespace verdantOrb {

/// Its node is kept with the advertising controller's; the card and banner are on a canvas of their own.
class DeviceAds : public Component, public IAdsProvider {
 public:
  /// Ads load after this many seconds of real time, as if they came from afar.
  static constexpr float kLoadSeconds = 0.5f;
  static constexpr float kRewardSeconds = 5;
  /// The banner's height in density-independent pixels.
  static constexpr float kBannerDp = 50;
  /// The hints are "ads_hint_N_title" and "ads_hint_N_text" for N from 1 to this.
  static constexpr int kHints = 6;

  void Initialize(const std::string& appId) override;
  void InitializeMediation() override {}
  float DotsPerInch() const override;

  void LoadBanner(const std::string& unitId, const AdRequest& request, BannerReports reports) override;
  void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                        InterstitialReports reports) override;
  bool IsInterstitialLoaded() const override { return isInterstitialLoaded; }
  void ShowInterstitial() override;
  void SetRewardedReports(RewardedReports reports) override { rewarded = std::move(reports); }
  void LoadRewarded(const std::string& unitId, const AdRequest& request) override;
  bool IsRewardedLoaded() const override { return isRewardedLoaded; }
  bool ShowRewarded() override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  enum class CardKind { Interstitial, Rewarded };

  Routine LoadLater(Action done);
  Routine CountDown();
  void OpenCard(CardKind kind);
  void CloseCard();
  /// The back key closes an interstitial, and a rewarded card once its reward is earned.
  void BackKey();
  void ShowHint(Label& title, Label& text);
  static void Report(const Action& report);

  Widget* banner = nullptr;
  Label* bannerText = nullptr;
  Widget* card = nullptr;
  Label* hintTitle = nullptr;
  Label* hintText = nullptr;
  Label* countdownText = nullptr;
  Button* closeButton = nullptr;
  Button* skipButton = nullptr;
  Button* collectButton = nullptr;

  BannerReports bannerReports;
  InterstitialReports interstitial;
  RewardedReports rewarded;
  bool isInterstitialLoaded = false;
  bool isRewardedLoaded = false;
  std::optional<CardKind> shownCard;
  bool isRewardEarned = false;
  /// Up with the card.
  Overlay overlay{[this] { BackKey(); }};
  float foundVolume = 1;
  float bannerSeconds = 0;
  float lastBottomInset = -1;
  int nextHint = 0;
};

}  // namespace verdantOrb
