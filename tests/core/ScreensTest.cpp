/*
 * Runs a GUIController with two message screens on a canvas and checks how popups, overlays and
 * the Back key share the game state and the clock. The fixture creates the screens and sets the
 * state to Game, so that a pause shows as a change from it. The tests then show and hide screens
 * through the controller, let frames or seconds pass for the fades, and read the state, the time
 * scale and the host's sounds and log. PopupPause is also tried alone: its default kind changes
 * the state, its Time kind stops the clock.
 */
#include <gmock/gmock.h>

#include <array>

#include "core/game/GameManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/Overlay.h"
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
    // The templates go in before CreateScreens, which makes the screens that FoundScreen later
    // looks up.
    controller.screenPrefabs = {GUIController::Template<ScreenMessage>("ScreenMessage"),
                                GUIController::Template<ScreenMessageExit>("ScreenMessageExit")};
    controller.CreateScreens();
    GameManager::Instance().SetStateGame(StateGameEnum::Game);
  }

  static GUIController& Screens() { return GUIController::Instance(); }
  static ScreenMessage& Message() { return *Screens().FoundScreen<ScreenMessage>(); }
  static StateGameEnum State() { return GameManager::Instance().CurrentStateGame; }

  // Holds the key down for one frame, then lets half a second pass so that a screen opened or
  // closed by it has settled before the test looks.
  void PressBack() {
    engine::Input().PushKey(Key::Back, true);
    RunFrames(1);
    engine::Input().PushKey(Key::Back, false);
    RunSeconds(0.5);
  }
};

TEST_F(ScreensTest, APopupPausesOnceAndRestoresTheStateItFoundHoweverOftenItIsShown) {
  Screens().ShowScreen<ScreenMessage>(false);
  RunFrames(2);
  EXPECT_EQ(State(), StateGameEnum::Pause);
  // If the second show noted the state again, it would note Pause, and the hide would then leave
  // the game paused.
  Screens().ShowScreen<ScreenMessage>(false);
  RunFrames(2);
  Screens().HideScreen<ScreenMessage>();
  RunSeconds(0.5);
  EXPECT_EQ(State(), StateGameEnum::Game);
  EXPECT_FALSE(Message().Root().IsActiveSelf());
}

TEST_F(ScreensTest, PopupsClosedInAnyOrderGiveBackTheStateTheFirstOneFound) {
  // The second popup finds Pause already set, so giving back what each one found would end in
  // Pause when the first closes first. The second also holds twice and releases once: repeated
  // holds of one popup count as one.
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
    // This popup is destroyed while it holds. Were it still counted, the release of the next popup
    // below would leave the state at Pause.
    PopupPause left;
    left.Hold();
  }
  GameManager::Instance().SetStateGame(StateGameEnum::Game);
  PopupPause next;
  next.Hold();
  next.Release();
  EXPECT_EQ(State(), StateGameEnum::Game) << "a popup gone with its scene holds the pause no more";
}

TEST_F(ScreensTest, TimeHoldsLetGoInAnyOrderGiveBackTheScaleTheFirstOneFound) {
  // The quit dialog, a pausing tip and an ad card, each let go in every order.
  for (const std::array<int, 3> order : {std::array{0, 1, 2}, {2, 1, 0}, {1, 0, 2}, {1, 2, 0}}) {
    std::array<PopupPause, 3> holds{PopupPause{PopupPause::Kind::Time}, PopupPause{PopupPause::Kind::Time},
                                    PopupPause{PopupPause::Kind::Time}};
    for (PopupPause& hold : holds) hold.Hold();
    holds[0].Hold();
    EXPECT_EQ(Clock().TimeScale(), 0);
    EXPECT_EQ(State(), StateGameEnum::Game) << "stopping the time leaves the state";
    // Two of the three are released, each twice. The extra release must not use up the share of
    // another: with the order 0, 1, 2, time still stands after both rounds because hold 2 remains.
    for (int i = 0; i < 2; ++i) {
      holds[order[i]].Release();
      holds[order[i]].Release();
      EXPECT_EQ(Clock().TimeScale(), 0) << "something still holds it";
    }
    holds[order[2]].Release();
    EXPECT_EQ(Clock().TimeScale(), 1);
  }
  {
    // Nothing is released by hand here, so the destructor alone has to bring the scale back to 1.
    PopupPause goneWithItsScene{PopupPause::Kind::Time};
    goneWithItsScene.Hold();
  }
  EXPECT_EQ(Clock().TimeScale(), 1) << "the next scene must not stand still";
}

TEST_F(ScreensTest, AnOverlayTakesTheBackKeyFromTheScreensAndTheTipsBeneath) {
  Screens().ShowScreen<ScreenMessage>(false);
  RunSeconds(0.5);
  int backs = 0;
  {
    // The overlay lives only in this block. Both presses reach its callback, which merely counts,
    // so the overlay stays open between them.
    Overlay card([&] { ++backs; });
    card.Open();
    PressBack();
    PressBack();
    EXPECT_EQ(backs, 2);
    EXPECT_TRUE(Message().IsShowed()) << "the popup beneath hears nothing";
    EXPECT_FALSE(Screens().FoundScreen<ScreenMessageExit>()->IsShowed());
    EXPECT_EQ(Clock().TimeScale(), 0);
  }
  // The message popup is still up, yet time runs: it pauses the state, and only the overlay had
  // stopped the clock.
  EXPECT_EQ(Clock().TimeScale(), 1);
  PressBack();
  EXPECT_FALSE(Message().IsShowed()) << "with the overlay gone the key reaches the screens again";
}

TEST_F(ScreensTest, AHideInTheFrameOfTheShowLeavesTheGameRunning) {
  Screens().ShowScreen<ScreenMessage>(false);
  // No frame runs between the two calls, so nothing that the show leaves for a later frame may set
  // Pause after the hide.
  Screens().HideScreen<ScreenMessage>();
  RunSeconds(0.5);
  EXPECT_EQ(State(), StateGameEnum::Game);
}

TEST_F(ScreensTest, AHidingScreenTakesNoTouches) {
  Screens().ShowScreen<ScreenMessage>(false);
  RunSeconds(0.5);
  EXPECT_TRUE(Message().Root().acceptsTouches);
  Screens().HideScreen<ScreenMessage>();
  // One frame is well inside the fade: the screen is still drawn, but a tap can no longer press
  // its buttons.
  RunFrames(1);
  EXPECT_TRUE(Message().Root().IsActiveSelf()) << "still fading";
  EXPECT_FALSE(Message().Root().acceptsTouches);
}

TEST_F(ScreensTest, TheMessageFillsOnlyThePartsItIsGiven) {
  bool isPressed = false;
  // With three empty texts and one button text, the title falls back to a default, the panels of
  // the description and the second button are switched off, and the panel of "Go" stays.
  Message().Init("", "", "", "Go", [&] { isPressed = true; });
  EXPECT_EQ(Message().Root().Find<Label>("titleText").Text(), "Information");
  EXPECT_FALSE(Message().Root().Find("panelDescription").IsActiveSelf());
  EXPECT_FALSE(Message().Root().Find("panelNextSecondButton").IsActiveSelf());
  EXPECT_TRUE(Message().Root().Find("panelNextButton").IsActiveSelf());
}

TEST_F(ScreensTest, TheBackKeyAsksToQuitThenClosesTheQuestionAndTimeRunsAgain) {
  PressBack();
  EXPECT_TRUE(Screens().FoundScreen<ScreenMessageExit>()->IsShowed());
  EXPECT_EQ(Clock().TimeScale(), 0);
  EXPECT_THAT(host.playedSounds, testing::ElementsAre("open"));
  PressBack();
  EXPECT_FALSE(Screens().FoundScreen<ScreenMessageExit>()->IsShowed());
  EXPECT_EQ(Clock().TimeScale(), 1);
  EXPECT_THAT(host.playedSounds, testing::ElementsAre("open", "click")) << "closing clicks, by key too";

  // With a popup up, Back closes that popup instead of asking to quit.
  Screens().ShowScreen<ScreenMessage>(false);
  RunSeconds(0.5);
  PressBack();
  EXPECT_FALSE(Message().IsShowed());
  EXPECT_EQ(host.playedSounds.back(), "click");
}

TEST_F(ScreensTest, AScreenTheSceneLacksIsOnlyWarnedAbout) {
  Screens().ShowScreen("ScreenNobodyMade", false);
  EXPECT_THAT(host.log, Contains(testing::HasSubstr("Screen verdantOrb::ScreenNobodyMade not found!")));
}

}  // namespace
}  // namespace verdantOrb
