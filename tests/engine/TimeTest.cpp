/*
 * Checks routines, tweens and dates against a clock that advances by fixed frames and can be
 * stopped through its time scale. Actor records each stage its coroutine reaches, so the tests can
 * tell which wait is holding it. The tween tests read the animated values themselves after a given
 * stretch of time.
 */
#include <limits>

#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TimeTest = testing_support::EngineTest;

class Actor : public Component {
 public:
  Routine Play() {
    steps.push_back("start");
    co_await EndOfFrame();
    steps.push_back("end of frame");
    co_await RealSeconds(0.5);
    steps.push_back("real");
    co_await Inner();
    co_await Until([this] { return isOpen; });
    steps.push_back("open");
  }

  Routine Inner() {
    co_await Seconds(0.5);
    steps.push_back("game");
  }

  Routine CountFrames(int& frames) {
    // The increment follows the wait, so this counts resumptions and not the start. The coroutine
    // keeps a reference, so the counter must outlive it.
    for (;; ++frames) co_await NextFrame();
  }

  std::vector<std::string> steps;
  bool isOpen = false;
};

TEST_F(TimeTest, ARoutineWaitsOnTheRightClocks) {
  auto& actor = Spawn<Actor>();
  const RoutineHandle play = actor.StartRoutine(actor.Play());
  EXPECT_THAT(actor.steps, ElementsAre("start"));

  Clock().SetTimeScale(0);
  RunSeconds(3);
  // The real wait ends although game time stands still; the Seconds wait in Inner then holds the
  // routine.
  EXPECT_THAT(actor.steps, ElementsAre("start", "end of frame", "real"));

  Clock().SetTimeScale(1);
  // 30 frames make half a second, so the wait of 0.5 ends with the 30th and not before.
  RunFrames(29);
  EXPECT_EQ(actor.steps.back(), "real");
  RunFrames(1);
  EXPECT_EQ(actor.steps.back(), "game");

  actor.isOpen = true;
  RunFrames(1);
  EXPECT_EQ(actor.steps.back(), "open");
  EXPECT_FALSE(play.IsRunning());
}

TEST_F(TimeTest, ARoutineEndsWhenStoppedOrWithItsComponent) {
  auto& actor = Spawn<Actor>();
  int stopped = 0;
  int orphaned = 0;
  RoutineHandle handle = actor.StartRoutine(actor.CountFrames(stopped));
  actor.StartRoutine(actor.CountFrames(orphaned));
  RunFrames(2);
  handle.Stop();
  actor.node.Destroy();
  RunFrames(5);
  EXPECT_EQ(stopped, 2);
  EXPECT_EQ(orphaned, 3);  // Destruction waits for the end of the frame.
}

TEST_F(TimeTest, ATweenRunsItsStepsInOrderAndCanBePausedAndStopped) {
  Node& target = Scenes().Root().AddChild();
  float value = 0;
  int completions = 0;
  Animate(target)
      .To(value, 10, 1, Ease::Linear)
      .Then([&] { ++completions; })
      .To(value, 0, 1, Ease::Linear)
      .Then([&] { ++completions; });

  RunSeconds(0.5);
  Tweens().Pause(target);
  RunSeconds(5);
  EXPECT_NEAR(value, 5, 0.01);

  Tweens().Resume(target);
  // The first 0.5 s completes the climb to 10 and counts one completion; the other 0.25 s brings
  // the value down to 7.5.
  RunSeconds(0.75);
  Tweens().Stop(target);
  RunSeconds(5);
  EXPECT_NEAR(value, 7.5, 0.01);
  EXPECT_EQ(completions, 1);
}

TEST_F(TimeTest, OnlyRealTimeTweensMoveWhileTimeIsStoppedAndNoneOutlivesItsTarget) {
  Node& target = Scenes().Root().AddChild();
  float game = 0;
  Animate(target).To(game, 1, 1);
  Animate(target).Along(target.position, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1, Ease::Linear).RealTime();
  Clock().SetTimeScale(0);
  RunSeconds(0.5);
  // The path is 1 + 3 = 4 long, so half the time covers 2: 1 along x, then 1 up y. Equal time for
  // each segment would give 0 here.
  EXPECT_NEAR(target.position.y, 1, 0.01);

  target.Destroy();
  RunFrames();
  Clock().SetTimeScale(1);
  RunSeconds(1);
  EXPECT_EQ(game, 0);
}

TEST(DateTimeTest, TheBinaryFormIsLocalTicksAndBadValuesSaturate) {
  const DateTime epoch = DateTime::FromUnixSeconds(0);
  EXPECT_EQ(epoch.ToBinary(), std::numeric_limits<int64_t>::min() + 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::FromBinary(epoch.AddSeconds(1.5).ToBinary()) - epoch, 1.5);
  EXPECT_EQ(DateTime::FromBinary(0), DateTime());
  // Values out of range are clamped: -1 gives the same latest date as adding 1e300 days.
  EXPECT_EQ(DateTime::FromBinary(-1), epoch.AddDays(1e300));
  EXPECT_EQ(epoch.AddSeconds(-1e300), DateTime());
}

}  // namespace
}  // namespace engine
