/*
 * Drives a SituationalTipsController on a canvas that also holds the message screens, and checks
 * when a tip may close, which actions its closing runs and how tips wait for each other. ShowTip
 * takes a tip and two actions, counted here in clicks and ends. Tests let frames run until the tip
 * is made, then press its buttons through onClick or use the Back key. Steps told by onStepEnded
 * gather in reported.
 */
#include <gmock/gmock.h>

#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessage.h"
#include "core/screens/ScreenMessageExit.h"
#include "core/screens/SituationalTips.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

class TipsTest : public testing_support::EngineTest {
 protected:
  TipsTest() {
    auto& canvas = Spawn<Canvas>();
    auto& screens = canvas.node.AddChild().Add<GUIController>(canvas.Root().AddChild<Widget>("screens"));
    screens.screenPrefabs = {GUIController::Template<ScreenMessage>("ScreenMessage"),
                             GUIController::Template<ScreenMessageExit>("ScreenMessageExit")};
    screens.CreateScreens();
    target = &canvas.Root().AddChild<Widget>("target");
    target->Pin({0, 0}, {100, 200}, {80, 60});
    tips.SetCanvas(canvas.Root().AddChild<Widget>("tips"));
    tips.onStepEnded.Connect(tips, [this](StepTutorEnum step) { reported.push_back(step); });
  }

  static AddSituationalTips Tip(StepTutorEnum step) {
    AddSituationalTips tip;
    tip.IdSituationalTip = step;
    tip.message = "close";
    return tip;
  }

  void Back() {
    Input().PushKey(Key::Back, true);
    RunFrames(1);
    Input().PushKey(Key::Back, false);
    RunFrames(1);
  }

  // Spawned by its initializer, so it exists before the constructor body gives it a canvas and
  // connects to it.
  SituationalTipsController& tips = Spawn<SituationalTipsController>();
  Widget* target = nullptr;
  std::vector<StepTutorEnum> reported;
  int clicks = 0;
  int ends = 0;
};

TEST_F(TipsTest, ABubbleClosesOnlyAfterItsDelayAlsoWhilePausedAndOnce) {
  AddSituationalTips tip = Tip(StepTutorEnum::Step10);
  tip.isNeedPause = true;
  tips.ShowTip(
      tip, [this] { ++clicks; }, [this] { ++ends; });
  RunFrames(3);
  SituationalTip* shown = tips.CurrentTip();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->node.name, "tip_id_Step10");
  EXPECT_EQ(Clock().TimeScale(), 0);
  shown->EndShowButton().onClick();
  RunFrames(1);
  EXPECT_EQ(ends, 0) << "not within its first two seconds";

  // The tip has set the time scale to 0, so its two seconds must be counted on a clock that
  // ignores the scale; otherwise it could never be closed.
  RunSeconds(2);
  tips.IdTutor = StepTutorEnum::Step2;  // the chain moves on while the tip closes
  shown->EndShowButton().onClick();
  // The second click lands while the tip is already closing and must not run the end action again.
  shown->EndShowButton().onClick();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clicks, 0) << "a bubble's backdrop closes without the click action";
  EXPECT_EQ(Clock().TimeScale(), 1);
  RunSeconds(1);
  EXPECT_FALSE(tips.CurrentTip());
  EXPECT_THAT(reported, testing::ElementsAre(StepTutorEnum::Step10)) << "the step of the tip that closed";
}

TEST_F(TipsTest, TheBackKeyClosesOnlyTheTipAndRunsBothActions) {
  tips.ShowTip(
      Tip(StepTutorEnum::Step3), [this] { ++clicks; }, [this] { ++ends; });
  RunFrames(3);
  ASSERT_TRUE(tips.CurrentTip());
  // Only a few frames have passed, so the two-second delay does not hold back this key. Unlike a
  // bubble's backdrop, it runs the click action as well.
  Back();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(tips.CurrentTip());
  EXPECT_FALSE(GUIController::Instance().FoundScreen<ScreenMessageExit>()->IsShowed());
  EXPECT_TRUE(reported.empty()) << "a forced close is not reported";
  Back();
  RunSeconds(0.5);
  EXPECT_TRUE(GUIController::Instance().FoundScreen<ScreenMessageExit>()->IsShowed())
      << "without a tip it asks to quit";
}

TEST_F(TipsTest, AMaskedTipWaitsForThePressOnItsControlAndTheNextTipForTheFirstToGo) {
  AddSituationalTips first = Tip(StepTutorEnum::Step1);
  // The control is given by its name, which matches the widget that the fixture pins to the
  // canvas.
  first.maskTargetRectTransform = "target";
  first.isNeedActionOnClick = true;
  first.isNeedFinger = true;
  first.fingerMove = {0, 30};
  tips.ShowTip(
      first, [this] { ++clicks; }, [this] { ++ends; });
  EXPECT_TRUE(tips.IsTipShowing()) << "a tip counts as shown from its call, before it is made";
  // Asked for before the first tip has been made, so the controller has to queue it rather than
  // replace the first.
  tips.ShowTip(Tip(StepTutorEnum::Step2), {}, {});
  RunFrames(3);
  SituationalTip* shown = tips.CurrentTip();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->node.name, "tip_id_Step1");
  EXPECT_TRUE(shown->MaskButton().ScreenArea().Contains(target->ScreenArea()))
      << "the hole lies over the control";
  EXPECT_EQ(shown->MaskButton().ScreenArea().Center(), target->ScreenArea().Center());
  // Past the two-second delay, so the refusal that follows comes from the tip's need for its own
  // control and not from the delay.
  RunSeconds(2.1);
  shown->EndShowButton().onClick();
  EXPECT_EQ(ends, 0) << "only the control closes it";
  shown->MaskButton().onClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(tips.IsTipShowing()) << "the second waits its turn";
  // Gives the first tip time to disappear and the second to be made; no further ShowTip call is
  // needed.
  RunSeconds(1);
  ASSERT_TRUE(tips.CurrentTip());
  EXPECT_EQ(tips.CurrentTip()->node.name, "tip_id_Step2");
}

TEST_F(TipsTest, AnchorsArePointsOfTheScreenCountedFromTheBottomLeft) {
  // The y axis points up, so a bottom anchor has y = 0 and a top one y = 1. The number 12, cast to
  // the type, gives the middle of the screen.
  EXPECT_EQ(AnchorPoint(AnchorTipType::BottomRight), Vec2(1, 0));
  EXPECT_EQ(AnchorPoint(AnchorTipType::TopLeft), Vec2(0, 1));
  EXPECT_EQ(AnchorPoint(static_cast<AnchorTipType>(12)), Vec2(0.5f, 0.5f));
}

TEST_F(TipsTest, AScreenWithoutATipForItsStepShowsNothingAndSaysSo) {
  EXPECT_FALSE(ShowStepTip("ScreenNobodyTips", StepTutorEnum::Step4, {}, {}));
  EXPECT_THAT(host.log, testing::Contains(testing::HasSubstr("FAIL TUTOR id = Step4")));
}

}  // namespace
}  // namespace verdantOrb
