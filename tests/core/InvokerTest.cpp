/*
 * Checks when delayed calls run: by real time, on a later frame if queued from within another
 * call, and not at all once their scene is gone. The runner is reached through static calls and
 * belongs to the current scene, so a new scene starts with an empty queue.
 */
#include "core/helpers/Invoker.h"

#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

using InvokerTest = testing_support::EngineTest;

TEST_F(InvokerTest, DelaysRunInRealTimeWhileTheGameIsStopped) {
  RunFrames();
  Clock().SetTimeScale(0);
  int calls = 0;
  Invoker::InvokeDelayed([&] { ++calls; }, 0.5f);
  // The checks straddle the delay, at 0.45 and 0.55 seconds; the further second shows that the
  // call is not repeated.
  RunSeconds(0.45);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.1);
  EXPECT_EQ(calls, 1);
  RunSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(Invoker::Instance().RealDeltaTime(), Clock().RealDelta(), 1e-6);
}

// Without this rule, a call that queues itself with no delay could keep a single frame running
// forever.
TEST_F(InvokerTest, ACallQueuedByACallWaitsForTheNextFrame) {
  std::vector<int64_t> frames;
  Invoker::InvokeDelayed(
      [&] {
        frames.push_back(Clock().Frame());
        Invoker::InvokeDelayed([&] { frames.push_back(Clock().Frame()); }, 0);
      },
      0);
  Invoker::InvokeDelayed({}, 0);  // An empty call is passed over.
  RunFrames(3);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(InvokerTest, CallsWaitingAtASceneChangeAreDropped) {
  Scenes().Register("first", [](Node&) {});
  Scenes().Register("second", [](Node&) {});
  Scenes().Load("first");
  RunFrames();
  int calls = 0;
  Invoker::InvokeDelayed([&] { ++calls; }, 0.5f);
  Scenes().Load("second");
  RunSeconds(1);
  EXPECT_EQ(calls, 0);

  Invoker::InvokeDelayed([&] { ++calls; }, 0.5f);  // The new scene has a runner of its own.
  RunSeconds(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace verdantOrb
