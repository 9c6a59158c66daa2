/*
 * Runs the local game service through a sign-in, progress reports and an engine restart, to show
 * that both the sign-in and the progress outlive the restart.
 */
#include <gmock/gmock.h>

#include "platform/gameservice/LocalPlayService.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

class LocalPlayServiceTest : public testing_support::EngineTest {
 protected:
  // Activates the service before it asks for the sign-in, and returns empty when no answer has
  // come within half a second.
  std::optional<bool> SignIn(LocalPlayService& service, bool silent) {
    std::optional<bool> answer;
    service.Activate(false);
    service.Authenticate(silent, [&](bool success) { answer = success; });
    EXPECT_FALSE(answer) << "the answer comes later";
    RunSeconds(0.5);
    return answer;
  }
};

TEST_F(LocalPlayServiceTest, APlayerWhoSignedInOnceIsSignedInSilentlyAndKeepsTheirProgress) {
  {
    LocalPlayService service;
    EXPECT_EQ(SignIn(service, true), false) << "no silent sign-in on a new device";
    EXPECT_EQ(SignIn(service, false), true);
    std::optional<bool> taken;
    service.ReportProgress("a", 100, [&](bool success) { taken = success; });
    service.ReportProgress("b", 40, {});
    service.ReportProgress("b", 20, {});
    RunSeconds(0.5);
    EXPECT_EQ(taken, true);
    EXPECT_EQ(service.Progress("b"), 40) << "progress never goes back";
  }
  // The first service is gone by now, so the new one can only know what was stored.
  RestartEngine();
  LocalPlayService again;
  EXPECT_EQ(SignIn(again, true), true);
  std::vector<GameServices::PlatformAchievement> list;
  again.LoadAchievements([&](auto answered) { list = std::move(answered); });
  RunSeconds(0.5);
  ASSERT_EQ(list.size(), 2U);
  EXPECT_TRUE(list[0].completed);
  EXPECT_FALSE(list[1].completed);
}

}  // namespace
}  // namespace verdantOrb
