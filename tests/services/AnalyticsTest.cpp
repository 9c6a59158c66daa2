/*
 * Checks which analytics events the game sends by putting a recording service into the shared
 * AnalyticsClient. Use hands the recorder over and keeps a reference to it; events sent through
 * GameAnalytics or by the client's own start then land in its list, in sending order, for the test
 * to read.
 */
#include <gmock/gmock.h>

#include "core/localization/TypeLanguageEnum.h"
#include "services/analytics/AnalyticsClient.h"
#include "services/analytics/GameAnalytics.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

struct Recorder : IAnalyticsService {
  void SetLogging(bool enabled) override { logging = enabled; }
  void Initialize(const std::string& key) override { initialized = !key.empty(); }
  bool IsInitialized() const override { return initialized; }
  // Records events whether or not Initialize has run, so a test can look at an event without
  // starting a session.
  void LogEvent(const std::string& name, const EventProperties& properties) override {
    events.emplace_back(name, properties);
  }
  // Starts switched on, so that a client which never turned it off would be noticed.
  bool logging = true;
  bool initialized = false;
  std::vector<std::pair<std::string, EventProperties>> events;
};

class AnalyticsTest : public testing_support::EngineTest {
 protected:
  Recorder& Use() {
    auto recorder = std::make_unique<Recorder>();
    // The reference is taken before the move, since the client owns the recorder afterwards; it is
    // valid only as long as the client keeps this service.
    Recorder& kept = *recorder;
    AnalyticsClient::Instance().Use(std::move(recorder));
    return kept;
  }
};

TEST_F(AnalyticsTest, ANewGameSendsPlanetModeAndVersionInOrder) {
  host.isDebugBuild = true;
  host.version = "1.2";
  Recorder& recorder = Use();
  GameAnalytics::StartNewGame(NamePlanet::Earth, ModeGame::GodMode);
  ASSERT_EQ(recorder.events.size(), 1U);
  EXPECT_EQ(recorder.events[0].first, "NEW_GAME");
  // The comparison covers the order of the properties too. The debug build puts "test_" before the
  // host's version, which gives "test_1.2".
  EXPECT_EQ(recorder.events[0].second,
            (EventProperties{{"PLANET", "Earth"}, {"MODE_GAME", "GodMode"}, {"APP_VERSION", "test_1.2"}}));
}

TEST_F(AnalyticsTest, TheSessionStartsOnlyWithAKeyAndWithTheServicesOwnLoggingOff) {
  Recorder& recorder = Use();
  AnalyticsClient::Instance().Start("");
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_FALSE(recorder.initialized);
  // The refused start does not use up the session: the same client can still start once it gets a
  // key.
  AnalyticsClient::Instance().Start("key");
  ASSERT_EQ(recorder.events.size(), 1U);
  EXPECT_EQ(recorder.events[0].first, "START_SESSION");
  EXPECT_FALSE(recorder.logging);
  EXPECT_TRUE(recorder.initialized);
}

TEST_F(AnalyticsTest, AChangeOfLanguageSendsTheMemberNames) {
  Recorder& recorder = Use();
  GameAnalytics::ChangeLanguage(NameOf(TypeLanguageEnum::English), NameOf(TypeLanguageEnum::German));
  ASSERT_EQ(recorder.events.size(), 1U);
  // Read by position: the old language comes first, the new one second.
  EXPECT_EQ(recorder.events[0].second[0], (std::pair<std::string, EventValue>{"LAST", "English"}));
  EXPECT_EQ(recorder.events[0].second[1], (std::pair<std::string, EventValue>{"NEW", "German"}));
}

}  // namespace
}  // namespace verdantOrb
