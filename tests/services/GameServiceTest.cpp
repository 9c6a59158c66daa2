/*
 * Tests GameServiceManager against a platform whose progress answers are held back until the test
 * releases them. The fixture gives the platform to the manager and keeps a raw pointer to it. A
 * report passes from an achievement id through the achievements controller to a service id, is
 * sent in a later frame, and stays open until AnswerFirst runs its callback.
 */
#include <gmock/gmock.h>

#include "services/gameservice/GameServiceManager.h"
#include "support/EngineTest.h"

namespace GameServices {
namespace {

using testing::ElementsAre;

/// A platform that answers only when the test says so.
struct ScriptedPlatform : ISocialPlatform {
  void Activate(bool) override {}
  // Answers within the call and always with success, so a sign-in is complete as soon as the
  // manager asks for it.
  void Authenticate(bool, std::function<void(bool)> done) override {
    signedIn = true;
    done(true);
  }
  bool IsSignedIn() const override { return signedIn; }
  std::string UserName() const override { return "Tester"; }
  void LoadAchievements(std::function<void(std::vector<PlatformAchievement>)> done) override { done({}); }
  void ReportProgress(const std::string& serviceId, double progress,
                      std::function<void(bool)> done) override {
    // The progress arrives as a percentage and is cut to a whole number for the text: a reported
    // 0.5 is recorded as "=50".
    sent.push_back(serviceId + "=" + std::to_string(static_cast<int>(progress)));
    pending.push_back(std::move(done));
  }
  void ShowAchievementsUI() override { ++viewsOpened; }

  void AnswerFirst() {
    // Taken out of the list before it runs, so a callback that sends the next report can add to
    // the list without disturbing this one.
    auto done = std::move(pending.front());
    pending.erase(pending.begin());
    done(true);
  }

  bool signedIn = false;
  std::vector<std::string> sent;
  std::vector<std::function<void(bool)>> pending;
  int viewsOpened = 0;
};

struct Ids : IAchievement {
  const std::string& GooglePlayId() const override { return id; }
  const std::string& GameCenterId() const override { return id; }
  std::string id = "svc.Shoot10";
};

struct OneAchievement : IAchievementsController {
  const IAchievement* TryGetAchievement(const std::string& achievementId) const override {
    // One known id; any other gives null, which stands for an achievement the configuration lacks.
    return achievementId == "Shoot10" ? &ids : nullptr;
  }
  Ids ids;
};

class GameServiceTest : public testing_support::EngineTest {
 protected:
  GameServiceTest() {
    auto device = std::make_unique<ScriptedPlatform>();
    // Taken before ownership passes to the manager, which then keeps the platform alive.
    platform = device.get();
    manager.UsePlatform(std::move(device));
  }

  void SignIn() {
    manager.Auth({}, false);
    manager.SetAchievementsController(&achievements);
  }

  GameServiceManager& manager = Spawn<GameServiceManager>();
  ScriptedPlatform* platform = nullptr;
  OneAchievement achievements;
};

TEST_F(GameServiceTest, ReportsOfOneAchievementGoOutOneAfterAnother) {
  SignIn();
  manager.ReportProgress("Shoot10", 0.5f);
  manager.ReportProgress("Shoot10", 1);
  RunFrames(3);
  EXPECT_THAT(platform->sent, ElementsAre("svc.Shoot10=50")) << "the second waits for the first answer";
  platform->AnswerFirst();
  RunFrames(2);
  EXPECT_THAT(platform->sent, ElementsAre("svc.Shoot10=50", "svc.Shoot10=100"));
  // Ends the second report as well, so none is left waiting for its answer when the test finishes.
  platform->AnswerFirst();
  RunFrames(2);
}

TEST_F(GameServiceTest, NothingIsSentWhileSignedOutOrForAnIdTheConfigurationLacks) {
  // Made before SignIn, so it must be dropped, not kept and sent once the player is signed in.
  manager.ReportProgress("Shoot10", 1);
  SignIn();
  manager.ReportProgress("Win1", 1);
  RunFrames(3);
  EXPECT_TRUE(platform->sent.empty());

  // Starts out holding a list, so the check below fails if the callback never runs. No frame runs
  // in between: the answer must come within the call.
  PlatformAchievements answered{std::vector<PlatformAchievement>{{.id = "x"}}};
  platform->signedIn = false;
  manager.GetListAchievements([&](PlatformAchievements list) { answered = std::move(list); });
  EXPECT_FALSE(answered) << "signed out answers no list at once";
}

TEST_F(GameServiceTest, AnEmptyListAnswersNoListAndTheViewOpensOnceSignedIn) {
  GameServiceManager::ShowAchievements();
  EXPECT_EQ(platform->viewsOpened, 1) << "the view signs in first";
  // An empty list still counts as a list here, so only an answer of "no list" makes the last check
  // pass; hasAnswered confirms that an answer came at all.
  PlatformAchievements answered{std::vector<PlatformAchievement>{}};
  bool hasAnswered = false;
  manager.GetListAchievements([&](PlatformAchievements list) {
    answered = std::move(list);
    hasAnswered = true;
  });
  RunFrames(2);
  EXPECT_TRUE(hasAnswered);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace GameServices
