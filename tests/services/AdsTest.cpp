/*
 * Drives the ad controller and the rewarded-video flow with a scripted provider in place of a real
 * ad service. StartAds spawns an AdmobController around the provider, which keeps the report
 * callbacks it is given; a test then calls them in the order the service would. Reports take
 * effect on the main thread once a frame runs, so tests run frames between a report and its
 * checks. Results are read from the Outcome counters, the provider's request counts, the toast
 * text, the host log and the saved ad timer.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/data/DataManager.h"
#include "core/data/SavedDate.h"
#include "core/helpers/CustomToast.h"
#include "engine/host/Host.h"
#include "services/ads/AdmobController.h"
#include "services/ads/RewardedAds.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The outside advertising service, driven by the test: it keeps the reports and counts the requests.
class ScriptedAds : public IAdsProvider {
 public:
  void Initialize(const std::string&) override {}
  void InitializeMediation() override {}
  float DotsPerInch() const override { return 480; }
  void LoadBanner(const std::string&, const AdRequest&, BannerReports reports) override {
    banner = std::move(reports);
  }
  // Only the newest reports are kept, so a test that calls them speaks for the latest request.
  void LoadInterstitial(const std::string&, const AdRequest&, InterstitialReports reports) override {
    ++interstitialRequests;
    interstitial = std::move(reports);
  }
  bool IsInterstitialLoaded() const override { return interstitialLoaded; }
  void ShowInterstitial() override { ++interstitialsShown; }
  void SetRewardedReports(RewardedReports reports) override { rewarded = std::move(reports); }
  void LoadRewarded(const std::string&, const AdRequest&) override { ++rewardedRequests; }
  bool IsRewardedLoaded() const override { return rewardedLoaded; }
  // Answers whether a video could be shown but sends no report itself; the test decides when it
  // starts, rewards and closes.
  bool ShowRewarded() override { return rewardedLoaded; }

  BannerReports banner;
  InterstitialReports interstitial;
  RewardedReports rewarded;
  // Ready from the start, so an interstitial can be shown without a load report first.
  bool interstitialLoaded = true;
  bool rewardedLoaded = true;
  int interstitialRequests = 0;
  int interstitialsShown = 0;
  int rewardedRequests = 0;
};

class AdsTest : public testing_support::EngineTest {
 protected:
  AdsTest() {
    DataManager::Instance().Init("MainProfile", false, DefaultProfile{}, "EN");
    auto& overlay = Scenes().Root().AddChild<Widget>("toast");
    toast = &overlay.AddChild<Label>("text");
    overlay.Add<CustomToast>();
    RunFrames(1);
  }

  // The reward id is set here for every test and overwrites one given in the config. Changes to
  // the config must be passed in, because it is moved into the controller before the two start-up
  // frames run.
  AdmobController& StartAds(AdsConfig config = {}) {
    config.rewardIdAndroid = "rewarded";
    auto& ads = Spawn<AdmobController>(std::move(config), provider);
    RunFrames(2);
    return ads;
  }

  /// Seconds from now to the saved ad timer.
  double TimerAhead() const { return FromSavedDate(DataManager::Instance().PlayerData()->TimerAds) - Now(); }

  struct Outcome {
    int any = 0, success = 0, failed = 0, skipped = 0;
  };
  // The callbacks hold the outcome by reference, so it must outlive the video, late reports
  // included.
  void ShowVideo(Outcome& outcome) {
    RewardedAds::Instance().ShowRewardedVideo([&] { ++outcome.any; }, [&] { ++outcome.success; },
                                              [&] { ++outcome.failed; }, [&] { ++outcome.skipped; });
  }

  ScriptedAds provider;
  Label* toast = nullptr;
};

TEST_F(AdsTest, AVideoEndsInOneResultThatRunsItsOwnActionOnceAndPushesTheTimer) {
  struct Case {
    const char* name;
    bool isReady;
    bool isWatched;
    int success, failed, skipped;
    const char* toast;
  };
  const Case cases[] = {
      {"finished", true, true, 1, 0, 0, ""},
      {"skipped", true, false, 0, 0, 1, "The video was skipped"},
      {"none ready", false, false, 0, 1, 0, "No video is ready"},
  };
  StartAds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the request, because the provider's answer to the show call decides whether the
    // "none ready" case fails.
    provider.rewardedLoaded = c.isReady;
    // Cleared so that a message left by the case before cannot satisfy this one.
    toast->SetText("");
    Outcome outcome;
    const int requestsBefore = provider.rewardedRequests;
    ShowVideo(outcome);
    if (c.isReady) {
      provider.rewarded.started();
      if (c.isWatched) provider.rewarded.rewarded();
      provider.rewarded.closed();
    }
    RunFrames(2);
    // Reports that come again, late, change nothing.
    if (provider.rewarded.rewarded) provider.rewarded.rewarded(), provider.rewarded.closed();
    RunFrames(2);
    EXPECT_EQ(outcome.any, 1);
    EXPECT_EQ(outcome.success, c.success);
    EXPECT_EQ(outcome.failed, c.failed);
    EXPECT_EQ(outcome.skipped, c.skipped);
    EXPECT_THAT(toast->Text(), HasSubstr(c.toast));
    // All three endings move the timer 30 seconds ahead, a failed request included.
    EXPECT_NEAR(TimerAhead(), 30, 0.2);
    EXPECT_FALSE(RewardedAds::Instance().IsVideoRequested());
    if (c.success + c.skipped > 0) {
      EXPECT_EQ(provider.rewardedRequests, requestsBefore + 1) << "the next video";
    }
  }
}

// The reward alone settles the first request, before the video is closed, so the next ShowVideo is
// accepted. The close that follows then belongs to the second request and, with no reward of its
// own, counts as a skip.
TEST_F(AdsTest, ASecondRequestWhileAVideoIsOnItsWayIsIgnored) {
  StartAds();
  Outcome first, second;
  ShowVideo(first);
  ShowVideo(second);
  provider.rewarded.rewarded();
  RunFrames(1);
  EXPECT_EQ(first.success, 1);
  EXPECT_EQ(second.any, 0);
  ShowVideo(second);
  provider.rewarded.closed();
  RunFrames(1);
  EXPECT_EQ(second.skipped, 1);
}

// Traces the wait around its edge: at 4.9 s nothing has been asked, at 5.1 s one request has gone
// out, and at 11.1 s, past a second five-second span, there is still just that one.
TEST_F(AdsTest, AFailedLoadIsRequestedAgainFiveSecondsLater) {
  StartAds();
  const int requests = provider.rewardedRequests;
  provider.rewarded.failedToLoad("no fill");
  RunSeconds(4.9);
  EXPECT_EQ(provider.rewardedRequests, requests);
  RunSeconds(0.2);
  EXPECT_EQ(provider.rewardedRequests, requests + 1);
  RunSeconds(6);
  EXPECT_EQ(provider.rewardedRequests, requests + 1) << "one retry per failure";
  EXPECT_THAT(host.log, Contains(HasSubstr("REWARDED VIDEO LOADING FAIL: no fill")));
}

TEST_F(AdsTest, ReportsFromAnotherThreadRunOnTheMainThreadInTheirOrder) {
  StartAds();
  std::vector<std::string> order;
  RewardedAds::Instance().ShowRewardedVideo([&] { order.push_back("any"); },
                                            [&] { order.push_back("success"); });
  std::thread sdk([this] {
    provider.rewarded.started();
    provider.rewarded.rewarded();
    provider.rewarded.closed();
  });
  // Joined before the vector is read, so the two threads never touch it together and all three
  // reports have been handed over by then.
  sdk.join();
  EXPECT_TRUE(order.empty()) << "nothing runs on the service's thread";
  RunFrames(1);
  EXPECT_THAT(order, ElementsAre("any", "success"));
}

// The counters still exist here, but the request was made in a scene that has since been replaced,
// so a late reward must run neither callback.
TEST_F(AdsTest, NoRewardGoesIntoASceneThatHasGone) {
  StartAds();
  Outcome outcome;
  ShowVideo(outcome);
  Scenes().Register("elsewhere", [](Node&) {});
  Scenes().Load("elsewhere");
  RunFrames(1);
  provider.rewarded.rewarded();
  RunFrames(2);
  EXPECT_EQ(outcome.any + outcome.success, 0);
}

TEST_F(AdsTest, AClosedInterstitialKeepsTheNextOneSixtySecondsAwayAndLoadsAnother) {
  StartAds();
  const int requests = provider.interstitialRequests;
  AdmobController::Instance()->Show(0);
  EXPECT_EQ(provider.interstitialsShown, 1);
  // The close report, not the showing, leads to both the new timer value and the request for the
  // next interstitial.
  provider.interstitial.closed();
  RunFrames(1);
  EXPECT_NEAR(TimerAhead(), 60, 0.2);
  EXPECT_EQ(provider.interstitialRequests, requests + 1);
}

TEST_F(AdsTest, SwitchedOffThereIsNoInterstitialNorRoomForABanner) {
  StartAds({.isEnabled = false});
  AdmobController::Instance()->Show(0);
  EXPECT_EQ(provider.interstitialsShown, 0);
  EXPECT_THAT(host.log, Contains(HasSubstr("ADS: Disabled.")));
  EXPECT_EQ(AdmobController::Instance()->AdBannerHeight(), 0);
}

TEST_F(AdsTest, TheBannerReservesAtLeastItsLeastHeight) {
  StartAds();
  // 50 dp at 480 dpi is 150 pixels: a smaller banner gets that much, a larger one its own.
  provider.banner.loaded(126);
  RunFrames(1);
  EXPECT_FLOAT_EQ(AdmobController::Instance()->AdBannerHeight(), 150);
  // A later load report replaces the height reserved for the one before.
  provider.banner.loaded(180);
  RunFrames(1);
  EXPECT_FLOAT_EQ(AdmobController::Instance()->AdBannerHeight(), 180);
}

TEST_F(AdsTest, ASecondControllerGivesWayAndLeavesTheTimeScaleAsItFoundIt) {
  AdmobController& first = StartAds();
  // Set after the first controller has started and different from the normal 1, so a second
  // controller that reset the scale would be noticed.
  Clock().SetTimeScale(0.5f);
  ScriptedAds other;
  auto& second = Spawn<AdmobController>(AdsConfig{}, other);
  // Taken while the second controller still exists; after the frames its reference may no longer
  // be used, and only this handle can tell that it is gone.
  const Watch secondAlive = second.Watched();
  RunFrames(2);
  EXPECT_FALSE(secondAlive.IsAlive());
  EXPECT_EQ(AdmobController::Instance(), &first);
  EXPECT_FLOAT_EQ(Clock().TimeScale(), 0.5f);
}

TEST_F(AdsTest, AFakeAdStopsTimeAndClosingItRestoresTheScaleItFound) {
  AdmobController& ads = StartAds();
  // A value other than 1 tells restoring the scale found apart from simply setting it back to
  // normal speed.
  Clock().SetTimeScale(0.25f);
  ads.ShowFakeAd("Interstitial", {}, {}, {});
  EXPECT_TRUE(AdmobController::IsShowing());
  EXPECT_EQ(Clock().TimeScale(), 0);
  EXPECT_EQ(Sounds().ListenerVolume(), 0);
  // The 60 seconds are already on the timer while the fake ad is open, unlike the interstitial
  // above, which is checked after its close.
  EXPECT_NEAR(TimerAhead(), 60, 0.2);
  ads.CloseFakeAd();
  EXPECT_FALSE(AdmobController::IsShowing());
  EXPECT_FLOAT_EQ(Clock().TimeScale(), 0.25f);
  EXPECT_EQ(Sounds().ListenerVolume(), 1);
}

// With skip 2 and rate 3, calls 1 and 2 are passed over, then every third call shows: 2 + 3 = 5
// and 5 + 3 = 8. The next would be call 11, beyond the nine made here.
TEST_F(AdsTest, RulesSkipTheFirstCallsThenShowEveryRateth) {
  StartAds({.rules = {{.adsEvent = AdsEvent::SceneAndPopup, .skip = 2, .rate = 3}}});
  std::vector<int> shownAfter;
  for (int call = 1; call <= 9; ++call) {
    AdmobController::Instance()->ShowEvent(AdsEvent::SceneAndPopup);
    // The list's size is the number of shows seen so far, so a higher provider count means that
    // this very call showed one.
    if (provider.interstitialsShown > static_cast<int>(shownAfter.size())) shownAfter.push_back(call);
  }
  EXPECT_THAT(shownAfter, ElementsAre(5, 8));
}

}  // namespace
}  // namespace verdantOrb
