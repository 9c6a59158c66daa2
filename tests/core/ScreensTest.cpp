#include <gmock/gmock.h>

#include "core/game/GameManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/PopupPause.h"
#include "core/screens/ScreenMessage.h"
#include "core/screens/ScreenMessageExit.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

class ScreensTest : public testing_support::EngineTest {
 protected:
  ScreensTest() {
    auto& canvas = Spawn<Canvas>();
    auto& controller = canvas.node.AddChild().Add<GUIController>(canvas.Root().AddChild<Widget>("screens"));
    controller.screenPrefabs = {GUIController::Template<ScreenMessage>("ScreenMessage"),
                                GUIController::Template<ScreenMessageExit>("ScreenMessageExit")};
    controller.CreateScreens();
    GameManager::Instance().SetStateGame(StateGameEnum::Game);
  }

  static GUIController& Screens() { return GUIController::Instance(); }
  static ScreenMessage& Message() { return *Screens().FoundScreen<ScreenMessage>(); }
  static StateGameEnum State() { return GameManager::Instance().CurrentStateGame; }
};

TEST_F(ScreensTest, APopupPausesOnceAndRestoresTheStateItFoundHoweverOftenItIsShown) {
  Screens().ShowScreen<ScreenMessage>(false);
  RunFrames(2);
  EXPECT_EQ(State(), StateGameEnum::Pause);
  Screens().ShowScreen<ScreenMessage>(false);
  RunFrames(2);
  Screens().HideScreen<ScreenMessage>();
  RunSeconds(0.5);
  EXPECT_EQ(State(), StateGameEnum::Game);
  EXPECT_FALSE(Message().Root().IsActiveSelf());
}

TEST_F(ScreensTest, PopupsClosedInAnyOrderGiveBackTheStateTheFirstOneFound) {
  for (const bool isFirstClosedFirst : {true, false}) {
    PopupPause first;
    PopupPause second;
    first.Hold();
    second.Hold();
    second.Hold();
    (isFirstClosedFirst ? first : second).Release();
    EXPECT_EQ(State(), StateGameEnum::Pause) << "a popup is still up";
    (isFirstClosedFirst ? second : first).Release();
    EXPECT_EQ(State(), StateGameEnum::Game);
  }
  {
    PopupPause left;
    left.Hold();
  }
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  PopupPause next;
  next.Hold();
  next.Release();
  EXPECT_EQ(State(), StateGameEnum::Game) << "a popup gone with its scene holds the pause no more";
}

TEST_F(ScreensTest, AHideInTheFrameOfTheShowLeavesTheGameRunning) {
  Screens().ShowScreen<ScreenMessage>(false);
  Screens().HideScreen<ScreenMessage>();
  RunSeconds(0.5);
  EXPECT_EQ(State(), StateGameEnum::Game);
}

TEST_F(ScreensTest, AHidingScreenTakesNoTouches) {
  Screens().ShowScreen<ScreenMessage>(false);
  RunSeconds(0.5);
  EXPECT_TRUE(Message().Root().acceptsTouches);
  Screens().HideScreen<ScreenMessage>();
  RunFrames(1);
  EXPECT_TRUE(Message().Root().IsActiveSelf()) << "still fading";
  EXPECT_FALSE(Message().Root().acceptsTouches);
}

TEST_F(ScreensTest, TheMessageFillsOnlyThePartsItIsGiven) {
  bool isPressed = false;
  Message().Init("", "", "", "Go", [&] { isPressed = true; });
  EXPECT_EQ(Message().Root().Find<Label>("titleText").Text(), "Information");
  EXPECT_FALSE(Message().Root().Find("panelDescription").IsActiveSelf());
  EXPECT_FALSE(Message().Root().Find("panelNextSecondButton").IsActiveSelf());
  EXPECT_TRUE(Message().Root().Find("panelNextButton").IsActiveSelf());
}

TEST_F(ScreensTest, TheBackKeyAsksToQuitThenClosesTheQuestionAndTimeRunsAgain) {
  const auto back = [this] {
    engine::Input().PushKey(Key::Back, true);
    RunFrames(1);
    engine::Input().PushKey(Key::Back, false);
    RunSeconds(0.5);
  };
  back();
  EXPECT_TRUE(Screens().FoundScreen<ScreenMessageExit>()->IsShowed());
  EXPECT_EQ(Clock().TimeScale(), 0);
  EXPECT_THAT(host.playedSounds, testing::ElementsAre("open"));
  back();
  EXPECT_FALSE(Screens().FoundScreen<ScreenMessageExit>()->IsShowed());
  EXPECT_EQ(Clock().TimeScale(), 1);
  EXPECT_THAT(host.playedSounds, testing::ElementsAre("open", "click")) << "closing clicks, by key too";

  Screens().ShowScreen<ScreenMessage>(false);
  RunSeconds(0.5);
  back();
  EXPECT_FALSE(Message().IsShowed());
  EXPECT_EQ(host.playedSounds.back(), "click");
}

TEST_F(ScreensTest, AScreenTheSceneLacksIsOnlyWarnedAbout) {
  Screens().ShowScreen("ScreenNobodyMade", false);
  EXPECT_THAT(host.log, Contains(testing::HasSubstr("Screen verdantOrb::ScreenNobodyMade not found!")));
}

}  // namespace
}  // namespace verdantOrb
