// The outside advertising service as the game uses it: a bottom banner, interstitials and one rewarded
// video. Every report may arrive on any thread; the advertising controller hands them to the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace verdantOrb {

/// What each request of an ad carries.
struct AdRequest {
  std::vector<std::string> testDevices;
};

struct BannerReports {
  std::function<void(float heightPixels)> loaded;
  std::function<void()> failed;
};

struct InterstitialReports {
  std::function<void(bool isLoaded)> loadFinished;
  std::function<void()> opening;
  std::function<void()> closed;
};

struct RewardedReports {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> started;
  std::function<void()> rewarded;
  std::function<void()> closed;
  std::function<void()> leftApplication;
};

class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;

  /// Its completion is not reported.
  virtual void Initialize(const std::string& appId) = 0;
  virtual void InitializeMediation() = 0;
  /// Of the screen the banner goes on.
  virtual float DotsPerInch() const = 0;

  /// An anchored banner as wide as the screen, at the bottom of the safe area, shown once loaded.
  virtual void LoadBanner(const std::string& unitId, const AdRequest& request, BannerReports reports) = 0;
  /// A new interstitial replaces the one held.
  virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                InterstitialReports reports) = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual void ShowInterstitial() = 0;

  /// The shared rewarded-video object: its reports, set once, serve every later video.
  virtual void SetRewardedReports(RewardedReports reports) = 0;
  virtual void LoadRewarded(const std::string& unitId, const AdRequest& request) = 0;
  virtual bool IsRewardedLoaded() const = 0;
  /// False when no video could be shown.
  virtual bool ShowRewarded() = 0;
};

}  // namespace verdantOrb
