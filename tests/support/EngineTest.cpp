/*
 * Steps the engine frame by frame on the virtual host.
 */
#include "support/EngineTest.h"

namespace testing_support {

EngineTest::EngineTest() { RestartEngine(); }

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) host.RunFrame(*runningEngine);
}

void EngineTest::RunSeconds(double seconds) {
  RunFrames(engine::RoundToInt(seconds / playtest::VirtualHost::kFrameSeconds));
}

// emplace destroys the old engine before it builds the next, so two never overlap.
void EngineTest::RestartEngine() { runningEngine.emplace(host); }

}  // namespace testing_support
