/*
 * Plays whole sessions on a simulated device and checks how ad cards, popups, awards and the rate
 * prompt take turns, and how each holds back time or the day count. A test builds a Playtest on
 * the fixture's device, acts through widget paths or direct controller calls, lets time run with
 * Wait, then reads Inspect and the DataManager singleton. Until and Tap return an optional that is
 * empty on success, so ASSERT_FALSE on them means the step worked. WhyNotTappable works the same
 * way round: a value is the reason the widget cannot be tapped. Day checks read LastDay once the
 * blocking window is up, wait, and compare.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "core/data/SavedDate.h"
#include "engine/files/SettingsStore.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "playtest/Playtest.h"
#include "services/achievements/AchievementsController.h"
#include "services/ads/AdmobController.h"
#include "services/ads/RewardedAds.h"
#include "services/rateus/RateUsManager.h"

namespace {

using playtest::Playtest;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using verdantOrb::DataManager;

class AdsJourney : public journeys::ConsentedDevice {
 protected:
  // Returns how far the stored ad timer date lies ahead of the engine's clock; a date already
  // passed gives a negative result. It reads the live player data, so the tests call it while a
  // session is running.
  static double TimerAhead() {
    using namespace verdantOrb;  // NOLINT(google-build-using-namespace)
    return FromSavedDate(DataManager::Instance().PlayerData()->TimerAds) - engine::Now();
  }
};

TEST_F(AdsJourney, TheBannerShowsAndBothCardsStopTimeUntilClosed) {
  Playtest game(Device());
  ASSERT_FALSE(game.Until("ScreenMenu/newGameSecondButton", 10));
  ASSERT_FALSE(game.Until("DeviceAdBanner", 2));
  ASSERT_FALSE(game.Tap("ScreenMenu/newGameSecondButton"));
  ASSERT_FALSE(game.Until("ScreenMenu/modeDefault/selectModeButton", 2));
  ASSERT_FALSE(game.Tap("ScreenMenu/modeDefault/selectModeButton"));
  game.Wait(4);
  ASSERT_EQ(game.Inspect().scene, "game");
  EXPECT_THAT(game.Inspect().screens, Contains("DeviceAdBanner"));
  Shoot(game, "banner.png");

  // Calling the controller directly raises the card at a known moment, whatever the pacing of ads
  // would decide.
  verdantOrb::AdmobController::Instance()->Show(0);
  ASSERT_FALSE(game.Until("DeviceAdCard/closeButton", 1));
  EXPECT_EQ(game.Inspect().timeScale, 0);
  Shoot(game, "interstitial.png");
  ASSERT_FALSE(game.Tap("DeviceAdCard/closeButton"));
  game.Wait(0.1);
  EXPECT_EQ(game.Inspect().timeScale, 1);
  // Closing the interstitial moves the timer date about a minute ahead; 59 to 61 passes, which
  // leaves room for the frames run since the tap.
  EXPECT_NEAR(TimerAhead(), 60, 1);

  // All three video requests below share this counter, so its final value covers the collected,
  // the early and the skipped one together.
  int rewards = 0;
  verdantOrb::RewardedAds::Instance().ShowRewardedVideo({}, [&] { ++rewards; });
  ASSERT_FALSE(game.Until("DeviceAdCard/skipButton", 1));
  EXPECT_EQ(game.Inspect().timeScale, 0);
  Shoot(game, "rewarded.png");
  EXPECT_TRUE(game.WhyNotTappable("DeviceAdCard/collectButton")) << "the reward comes after the countdown";
  ASSERT_FALSE(game.Until("DeviceAdCard/collectButton", 6));
  ASSERT_FALSE(game.Tap("DeviceAdCard/collectButton"));
  game.Wait(0.1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(game.Inspect().timeScale, 1);
  // The reward sets the timer afresh and does not add to it: with the 60 from the interstitial
  // still counted, the result would be near 90 and fail.
  EXPECT_NEAR(TimerAhead(), 30, 1);

  verdantOrb::RewardedAds::Instance().ShowRewardedVideo({}, [&] { ++rewards; });
  game.Wait(1);  // The next video loads first.
  verdantOrb::RewardedAds::Instance().ShowRewardedVideo({}, [&] { ++rewards; });
  ASSERT_FALSE(game.Until("DeviceAdCard/skipButton", 1));
  ASSERT_FALSE(game.Tap("DeviceAdCard/skipButton"));
  game.Wait(0.1);
  EXPECT_EQ(rewards, 1) << "a skipped video grants nothing";
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
}

TEST_F(AdsJourney, TheBackKeyBelongsToACardAndNothingBeneathItChanges) {
  {
    // The inner scope ends this session before the next one starts on the device; the run begun
    // here is what gives the second session's menu its continue button.
    Playtest first(Device());
    StartDefaultRun(first);
  }
  Playtest game(Device());
  ASSERT_FALSE(game.Until("ScreenMenu/continueButton", 10));
  ASSERT_FALSE(game.Tap("ScreenMenu/continueButton"));
  ASSERT_FALSE(game.Until("DeviceAdCard/closeButton", 10)) << "a later entry opens with an interstitial";
  game.Back();
  game.Wait(0.5);
  EXPECT_THAT(game.Inspect().screens, Not(Contains("DeviceAdCard"))) << "the key closes an interstitial";
  EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenMessageExit"))) << "and asks nothing beneath it";
  EXPECT_EQ(game.Inspect().timeScale, 1);

  // A video over the settings: the key neither closes the settings nor asks to quit, and no day passes.
  ASSERT_FALSE(game.Until("ScreenTopBar/menuButton", 10));
  ASSERT_FALSE(game.Tap("ScreenTopBar/menuButton"));
  ASSERT_FALSE(game.Until("ScreenSetting/settingCloseButton", 2));
  game.Wait(0.5);
  verdantOrb::RewardedAds::Instance().ShowRewardedVideo({}, {});
  ASSERT_FALSE(game.Until("DeviceAdCard/skipButton", 1));
  // Taken with the card already up, so the list holds the card as well as the settings. Equality
  // later proves both that the card stayed and that nothing opened or closed under it.
  const std::vector<std::string> beneath = game.Inspect().screens;
  const int day = verdantOrb::DataManager::Instance().LastDay();
  // The presses must all land before the countdown ends, because from then on the same key
  // collects the reward and closes the card.
  for (int press = 0; press < 3; ++press) {
    game.Back();
    game.Wait(1);
  }
  EXPECT_EQ(game.Inspect().screens, beneath);
  EXPECT_EQ(game.Inspect().timeScale, 0);
  EXPECT_EQ(verdantOrb::DataManager::Instance().LastDay(), day);
  ASSERT_FALSE(game.Until("DeviceAdCard/collectButton", 6));
  game.Back();
  game.Wait(0.5);
  EXPECT_THAT(game.Inspect().screens, Not(Contains("DeviceAdCard")))
      << "an earned reward is collected by the key";
  EXPECT_THAT(game.Inspect().screens, Contains("ScreenSetting"));
  EXPECT_EQ(game.Inspect().gameState, "Pause") << "the settings are still up";
  // Time scale and game state are separate: the card's closing restores the scale to 1, while the
  // open settings alone keep the state at Pause.
  EXPECT_EQ(game.Inspect().timeScale, 1);
}

TEST_F(AdsJourney, AnInterstitialThatComesAsAPopupClosesHoldsTheDaysBackUntilItIsClosed) {
  Playtest game(Device());
  StartDefaultRun(game);
  game.Away(200);  // Past the ad timer.
  DismissAward(game);
  ASSERT_FALSE(game.Tap("ScreenTopBar/menuButton"));
  ASSERT_FALSE(game.Until("ScreenSetting/settingCloseButton", 2));
  // Longer than a day: the day waits for the settings, not for the time.
  game.Wait(2);
  game.Back();
  ASSERT_FALSE(game.Until("DeviceAdCard/closeButton", 1));
  // The card stops the clock on which the settings fade: it waits until they have gone.
  EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenSetting")));
  // Read only once the card is up, so a day that passed earlier cannot blur the comparison.
  const int day = DataManager::Instance().LastDay();
  game.Wait(3);
  EXPECT_EQ(DataManager::Instance().LastDay(), day) << "no day passes behind the card";
  ASSERT_FALSE(game.Tap("DeviceAdCard/closeButton"));
  // Three seconds is longer than a day, so the count must rise if closing the card really released
  // it.
  game.Wait(3);
  EXPECT_GT(DataManager::Instance().LastDay(), day);
}

TEST_F(AdsJourney, AnAwardThatWaitedForAClosingPopupComesAloneAndTheInterstitialAfterIt) {
  Playtest game(Device());
  StartDefaultRun(game);
  DismissAward(game);
  DataManager::Instance().UpdateTimerAds(-1);  // One is due.
  ASSERT_FALSE(game.Tap("ScreenTopBar/menuButton"));
  ASSERT_FALSE(game.Until("ScreenSetting/settingCloseButton", 2));
  // Earns an award while the settings are open, so that the award and the overdue interstitial
  // both wait for the same popup to close.
  verdantOrb::AchievementsController::Instance().Increment(verdantOrb::StatisticValues::CreateItemN, 1);
  game.Wait(0.5);
  ASSERT_FALSE(game.Tap("ScreenSetting/settingCloseButton"));
  ASSERT_FALSE(game.Until("ScreenNotificationAchievement/closeButton", 3));
  game.Wait(0.5);
  // The half second gives the interstitial time to appear wrongly over the award; an immediate
  // check could pass too early.
  EXPECT_THAT(game.Inspect().screens, Not(Contains("DeviceAdCard"))) << "one over the game at a time";
  ASSERT_FALSE(game.Tap("ScreenNotificationAchievement/closeButton"));
  ASSERT_FALSE(game.Until("DeviceAdCard/closeButton", 2)) << "the award's closing brings the interstitial";
  EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenNotificationAchievement")));
}

TEST_F(AdsJourney, RatingFromTheSettingsIsStoredAndOpensTheStorePage) {
  {
    Playtest game(Device());
    ASSERT_FALSE(game.Until("ScreenMenu/settigButton", 10));
    ASSERT_FALSE(game.Tap("ScreenMenu/settigButton"));
    game.Wait(0.5);
    ASSERT_FALSE(game.Tap("ScreenSetting/rateUsButton"));
    // Comparing with nullopt asserts the same as ASSERT_FALSE does elsewhere, but a failure also
    // shows the two compared values.
    ASSERT_EQ(game.Until("RateUsManager/star4", 1), std::nullopt);
    game.Wait(0.3);  // The window has scaled in.
    EXPECT_TRUE(game.WhyNotTappable("RateUsManager/rateButton")) << "no star is chosen yet";
    ASSERT_FALSE(game.Tap("RateUsManager/star4"));
    game.Wait(0.3);
    Shoot(game, "rateus.png");
    EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
    ASSERT_EQ(game.Tap("RateUsManager/rateButton"), std::nullopt);
    game.Wait(0.5);
    EXPECT_EQ(game.Inspect().gameState, "Pause") << "the settings are still up";
    EXPECT_THAT(game.Device().openedUrls, Contains(HasSubstr("example.org")));
    EXPECT_THAT(game.Inspect().screens, Not(Contains("RateUsManager")));
    ASSERT_FALSE(game.Tap("ScreenSetting/settingCloseButton"));
    game.Wait(0.5);
    // The settings were opened from the menu, so closing them must return to that state and not to
    // Game.
    EXPECT_EQ(game.Inspect().gameState, "MainMenu");
  }
  // A new session on the device shows that the rating outlives the one in which it was given.
  Playtest again(Device());
  again.Wait(1);
  EXPECT_EQ(engine::Settings().GetInt("rateUs"), 1);
  EXPECT_TRUE(verdantOrb::RateUsManager::PlayerRatedUs);
}

TEST_F(AdsJourney, PastTheThresholdAClosingPopupBringsTheRatePromptAndTheDaysWaitForIt) {
  Playtest game(Device());
  StartDefaultRun(game);
  DataManager& store = DataManager::Instance();
  // Writes the value straight into the latest day's record, so the run passes the prompt's
  // threshold without being played that far.
  store.LastDayInfo()->MainParameter = 25e6f;
  // 200 seconds is more than the 180 that must pass first, so the prompt and an ad are both due
  // and the closing popup has to choose.
  game.Away(200);  // Past the three minutes before a first prompt, and the ad timer.
  DismissAward(game);
  ASSERT_FALSE(game.Tap("ScreenModificators/infoButton"));
  ASSERT_FALSE(game.Until("ScreenMessage/closeButton", 2));
  game.Wait(0.5);
  ASSERT_FALSE(game.Tap("ScreenMessage/closeButton"));
  ASSERT_FALSE(game.Until("RateUsManager/laterButton", 2));
  EXPECT_THAT(game.Inspect().screens, Not(Contains("DeviceAdCard"))) << "the prompt comes instead of an ad";
  const int day = store.LastDay();
  game.Wait(5);
  EXPECT_EQ(game.Inspect().gameState, "Pause");
  EXPECT_EQ(store.LastDay(), day) << "no day passes under the prompt";
  ASSERT_FALSE(game.Tap("RateUsManager/laterButton"));
  game.Wait(0.5);
  EXPECT_THAT(game.Inspect().screens, Not(Contains("RateUsManager")));
  EXPECT_EQ(game.Inspect().gameState, "Game");
  game.Wait(3);
  EXPECT_GT(store.LastDay(), day);
}

TEST_F(AdsJourney, NeitherTheDailyBonusNorALookAtThePeopleLeftBringsAnInterstitial) {
  Playtest game(Device());
  // Stops at the choice of mode, because the daily bonus must still be open for the tap below.
  ChooseDefaultMode(game);
  DataManager::Instance().UpdateTimerAds(-1);  // One is due.
  ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
  game.Wait(1);
  EXPECT_THAT(game.Inspect().screens, Not(Contains("DeviceAdCard"))) << "after the daily bonus";
  ASSERT_FALSE(game.Tap("ScreenTopBar/infoMissiinButton"));
  ASSERT_FALSE(game.Until("ScreenInfoMission/closeSecondButton", 3));
  game.Wait(0.5);
  ASSERT_FALSE(game.Tap("ScreenInfoMission/closeSecondButton"));
  game.Wait(1);
  EXPECT_THAT(game.Inspect().screens, Not(Contains("DeviceAdCard"))) << "after the people left";
  EXPECT_EQ(game.Inspect().gameState, "Game");
  // Asks for the ad directly as a control. Its appearance shows that the timer had run out all
  // along, so the two absences above come from the kind of popup closed and not from the pacing.
  verdantOrb::VerdantGame::Instance().Ads();
  EXPECT_FALSE(game.Until("DeviceAdCard/closeButton", 2)) << "the interstitial was due";
}

}  // namespace
