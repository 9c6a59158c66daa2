/*
 * Plays the game through its screens to check how earned achievements are announced, paid out and
 * listed. The tests raise a statistic through AchievementsController or open a box, wait for the
 * popup by widget name, and compare the outcome with the balance and flags in DataManager. Tap,
 * Until and Shot return a value that is false on success, so ASSERT_FALSE around them means that
 * the step worked. StartGame has to come first, as it takes the game past the mode choice and the
 * daily bonus.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "playtest/Playtest.h"
#include "services/achievements/AchievementsController.h"

namespace {

using playtest::Playtest;
using verdantOrb::AchievementNames;
using verdantOrb::AchievementsController;
using verdantOrb::DataManager;
using verdantOrb::StatisticValues;

class AchievementsJourney : public journeys::ConsentedDevice {
 protected:
  // A failed ASSERT here returns from this function only, not from the test that called it.
  static void StartGame(Playtest& game) {
    ChooseDefaultMode(game);
    ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
    ASSERT_FALSE(game.Until("ScreenModificators/Mod1/upgradeButton", 10));
  }

  static std::string TextOf(Playtest& game, const std::string& name) {
    for (const auto& widget : game.Inspect().widgets) {
      if (widget.name == name) return widget.text;
    }
    // A missing widget gives a text that no expectation matches and that names the widget in the
    // failure message.
    return "<" + name + " is not shown>";
  }

  /// The award rows of the tab, top to bottom.
  static std::vector<std::string> RowOrder(Playtest& game) {
    std::vector<std::pair<float, std::string>> rows;
    for (const auto& widget : game.Inspect().widgets) {
      const std::string prefix = "ScreenAchievement/";
      if (widget.name.rfind(prefix, 0) != 0) continue;
      const std::string id = widget.name.substr(prefix.size());
      // The whole rest of the name must be an achievement's id. A row such as
      // "ScreenAchievement/OpenLootbox1" passes, while its button, with "/getRewardButton" after
      // the id, and the tab's own "infoButton" do not.
      if (engine::ParseEnum<AchievementNames>(id)) rows.emplace_back(widget.area.min.y, widget.name);
    }
    // Pairs sort by their first member, the top edge, so the order is the one on screen and not
    // that of the widget list; equal tops fall back to the name.
    std::ranges::sort(rows);
    std::vector<std::string> names;
    for (auto& [top, name] : rows) names.push_back(name);
    return names;
  }

  static int Reward(AchievementNames id) {
    for (const auto& row : AchievementsController::Instance().GetAchievementsTable()) {
      if (row.Info.Id == id) return row.Info.Reward;
    }
    // An id absent from the table gives -1, so a balance check that adds it expects one crystal
    // too few and fails.
    return -1;
  }
};

TEST_F(AchievementsJourney, AnEarnedAwardPopsUpAndPaysOnceWhetherTakenThereOrInTheTab) {
  Playtest game(Device());
  StartGame(game);
  // The first box opened earns its award.
  const int64_t crystals = DataManager::Instance().HardMoney();
  AchievementsController::Instance().Increment(StatisticValues::OpenLootboxN, 1);
  ASSERT_FALSE(game.Until("ScreenNotificationAchievement/getRewardButton", 3));
  game.Wait(1);
  // Screenshots are taken only when the environment variable names a folder; the test does not
  // depend on them.
  if (const char* folder = std::getenv("VERDANT_SHOTS")) game.Shot(std::string(folder) + "/award-popup.png");
  EXPECT_EQ(TextOf(game, "ScreenNotificationAchievement/progressText"), "1/1");
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  ASSERT_FALSE(game.Tap("ScreenNotificationAchievement/getRewardButton"));
  // The result is ignored because the button may already refuse the press. What counts is the
  // balance below, which must have grown by one reward.
  game.Tap("ScreenNotificationAchievement/getRewardButton");  // a second press as it fades
  game.Wait(1);
  const int reward = Reward(AchievementNames::OpenLootbox1);
  EXPECT_EQ(DataManager::Instance().HardMoney(), crystals + reward);
  EXPECT_TRUE(DataManager::Instance().IsGetAchievement(AchievementNames::OpenLootbox1));

  // The tab shows it taken, last; the next award waits there, first, when its popup is closed.
  AchievementsController::Instance().Increment(StatisticValues::CreateItemN, 1);
  ASSERT_FALSE(game.Until("ScreenNotificationAchievement/closeButton", 3));
  ASSERT_FALSE(game.Tap("ScreenNotificationAchievement/closeButton"));
  game.Wait(1);
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonAchievement"));
  game.Wait(1);
  // Closing the popup without taking the reward must not forfeit it: the same award can still be
  // claimed in the tab.
  ASSERT_FALSE(game.Until("ScreenAchievement/CreateItem1/getRewardButton", 2));
  if (const char* folder = std::getenv("VERDANT_SHOTS")) {
    EXPECT_FALSE(game.Shot(std::string(folder) + "/awards-tab.png"));
  }
  const auto rows = RowOrder(game);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front(), "ScreenAchievement/CreateItem1") << "an earned award comes first";
  EXPECT_EQ(rows.back(), "ScreenAchievement/OpenLootbox1") << "a taken one goes last";
  // A true value is the reason why the button cannot be tapped, so this expects it to be blocked.
  EXPECT_TRUE(game.WhyNotTappable("ScreenAchievement/OpenLootbox1/getRewardButton"))
      << "a taken one pays no more";
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  ASSERT_FALSE(game.Tap("ScreenAchievement/CreateItem1/getRewardButton"));
  game.Tap("ScreenAchievement/CreateItem1/getRewardButton");
  // Both rewards are in the sum once each, although both buttons were pressed twice.
  EXPECT_EQ(DataManager::Instance().HardMoney(), crystals + reward + Reward(AchievementNames::CreateItem1));

  // Another tab fades the awards out without closing them, and they come back as they were.
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonModificators"));
  game.Wait(1);
  EXPECT_TRUE(game.WhyNotTappable("ScreenAchievement/infoButton"));
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonAchievement"));
  ASSERT_FALSE(game.Until("ScreenAchievement/infoButton", 2));
}

TEST_F(AchievementsJourney, AnAwardWaitsItsTurnBehindABoxsRewardAndATip) {
  // Runs before the game is constructed. Step6 is left open, and its tip is the one that appears
  // on the events tab further down.
  FinishTutorial({verdantOrb::StepTutorEnum::Step6});
  Playtest game(Device());
  StartGame(game);
  // The first box opened earns an award: the box's reward is seen first.
  DataManager& store = DataManager::Instance();
  // Clears the slots so that the new box lands in Slot0, the one tapped below.
  for (std::size_t slot = 0; slot < store.PlayerData()->BoxDates.size(); ++slot) {
    store.RemoveBox(static_cast<int>(slot));
  }
  ASSERT_TRUE(
      verdantOrb::VerdantGame::Instance().BoxController().AddNewBox(verdantOrb::TypeBoxEnum::Default));
  store.AddHardMoney(1000);
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonStorage"));
  ASSERT_FALSE(game.Until("ScreenStorage/Slot0", 2));
  ASSERT_FALSE(game.Tap("ScreenStorage/Slot0"));
  ASSERT_FALSE(game.Until("ScreenInfoBox/openNowButton", 2));
  ASSERT_FALSE(game.Tap("ScreenInfoBox/openNowButton"));
  ASSERT_FALSE(game.Until("ScreenGetRewardBox/closeSecondButton", 3));
  // The award is already earned by now, so the wait gives its popup time to appear wrongly over
  // the reward.
  game.Wait(2);
  EXPECT_FALSE(game.IsScreenShown("ScreenNotificationAchievement")) << "not over the box's reward";
  EXPECT_FALSE(game.WhyNotTappable("ScreenGetRewardBox/closeSecondButton"));
  ASSERT_FALSE(game.Tap("ScreenGetRewardBox/closeSecondButton"));
  game.Wait(1);
  // An ad may or may not follow. Until is false when the button did appear, so the branch runs
  // only with an ad on screen, which must be closed before the popup can come.
  if (!game.Until("DeviceAdCard/closeButton", 1)) {
    EXPECT_FALSE(game.IsScreenShown("ScreenNotificationAchievement")) << "nor under an ad";
    ASSERT_FALSE(game.Tap("DeviceAdCard/closeButton"));
  }
  ASSERT_FALSE(game.Until("ScreenNotificationAchievement/getRewardButton", 3)) << "then it comes";
  game.Wait(0.5);
  ASSERT_FALSE(game.Tap("ScreenNotificationAchievement/closeButton"));
  game.Wait(1);

  // An award earned while a tip is up comes once the tip is closed, not under its mask.
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonEvents"));
  ASSERT_FALSE(game.Until("tip_id_Step6", 3));
  AchievementsController::Instance().Increment(StatisticValues::CreateItemN, 1);
  // The popup has to stay away for the whole wait while the tip is up; only then does Back close
  // the tip and release it.
  game.Wait(2.5);
  EXPECT_FALSE(game.IsScreenShown("ScreenNotificationAchievement"));
  game.Back();
  ASSERT_FALSE(game.Until("ScreenNotificationAchievement/getRewardButton", 3));
  game.Wait(0.5);
  EXPECT_FALSE(game.Tap("ScreenNotificationAchievement/getRewardButton"));
}

}  // namespace

namespace {

// The settings screen holds back both popups. After it closes, one popup may appear, and once that
// is dismissed no second one may follow from the batch that was replaced.
TEST_F(AchievementsJourney, TwoBatchesOfAwardsEarnedUnderAPopupBringOnePopupForTheLatest) {
  Playtest game(Device());
  StartGame(game);
  ASSERT_FALSE(game.Tap("ScreenTopBar/menuButton"));
  ASSERT_FALSE(game.Until("ScreenSetting/settingCloseButton", 2));
  // Two batches while the settings are up: the second replaces the first, which gets no popup.
  AchievementsController::Instance().Increment(StatisticValues::CreateItemN, 1);
  // The pause keeps the two increments apart; made together, they could count as one batch and the
  // replacement would not be tested.
  game.Wait(0.2);
  AchievementsController::Instance().Increment(StatisticValues::OpenLootboxN, 1);
  game.Wait(0.5);
  ASSERT_FALSE(game.Tap("ScreenSetting/settingCloseButton"));
  if (!game.Until("DeviceAdCard/closeButton", 1)) {  // an interstitial the closing may bring
    game.Wait(0.3);
    ASSERT_FALSE(game.Tap("DeviceAdCard/closeButton"));
  }
  ASSERT_FALSE(game.Until("ScreenNotificationAchievement/closeButton", 3));
  game.Wait(0.5);
  ASSERT_FALSE(game.Tap("ScreenNotificationAchievement/closeButton"));
  // Leaves two seconds for a leftover popup to show itself before its absence is checked.
  game.Wait(2);
  EXPECT_FALSE(game.IsScreenShown("ScreenNotificationAchievement")) << "one popup for the batch of one";
  EXPECT_FALSE(game.HasQuit());
}

}  // namespace
