/*
 * Reads back the event file that the local analytics service writes. An event is recorded only
 * once the service is initialised and consent is stored in the settings; earlier ones are dropped,
 * not held back.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "services/consent/PolicyManager.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

class OnDeviceAnalyticsTest : public testing_support::EngineTest {
 protected:
  // A file that does not exist reads the same as one with nothing in it.
  std::string Recorded(const std::string& file = LocalAnalyticsService::kFileName) {
    return engine::ReadFile(dataFolder.path / file).value_or("");
  }
  static void Consent() { engine::Settings().SetInt(PolicyPopup::PolicyManager::PREFS_KEY, 1); }
};

TEST_F(OnDeviceAnalyticsTest, EventsAreLinesWithTheirPropertiesInOrderOnceInitialisedAndConsented) {
  LocalAnalyticsService service;
  // The values try the number formats: 0.1f must stay 0.1 and not its longer double form, and
  // 5000000000 does not fit 32 bits.
  const EventProperties properties{
      {"MODE_GAME", "GodMode"}, {"DAY", 12}, {"MAIN_VALUE", 0.1f}, {"MONEY", int64_t{5'000'000'000}}};
  service.LogEvent("LAST_DAY", properties);
  service.Initialize("key");
  service.LogEvent("LAST_DAY", properties);
  EXPECT_EQ(Recorded(), "") << "nothing before consent";

  Consent();
  service.LogEvent("LAST_DAY", properties);
  EXPECT_EQ(
      Recorded(),
      R"({"event":"LAST_DAY","properties":{"MODE_GAME":"GodMode","DAY":12,"MAIN_VALUE":0.1,"MONEY":5000000000}})"
      "\n");
}

TEST_F(OnDeviceAnalyticsTest, WithoutAKeyNothingIsRecorded) {
  Consent();
  LocalAnalyticsService service;
  service.Initialize("");
  service.LogEvent("START_SESSION", {});
  EXPECT_EQ(Recorded(), "");
}

TEST_F(OnDeviceAnalyticsTest, AFullFileIsMovedAsideAndANewOneBegun) {
  Consent();
  // Each line takes 59 bytes with its line break. Two make 118 and fit in 130, a third would make
  // 177, so E0 and E1 move to the .1 file and E2 opens a new one.
  const EventLog log("small.jsonl", 130);
  for (int i = 0; i < 4; ++i) log.Append("E" + std::to_string(i), {{"PAD", std::string(20, 'x')}});
  const std::string line = R"({"event":"E0","properties":{"PAD":"xxxxxxxxxxxxxxxxxxxx"}})"
                           "\n";
  EXPECT_EQ(Recorded("small.jsonl.1").substr(0, line.size()), line);
  EXPECT_THAT(Recorded("small.jsonl.1"), testing::HasSubstr("\"E1\""));
  EXPECT_THAT(Recorded("small.jsonl"), testing::StartsWith(R"({"event":"E2")"));
  EXPECT_THAT(Recorded("small.jsonl"), testing::HasSubstr("\"E3\""));
}

}  // namespace
}  // namespace verdantOrb
