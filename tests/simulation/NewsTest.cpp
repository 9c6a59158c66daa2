/*
 * Checks how the news line and the timed reward offer follow from the last day's figures. A test
 * gives the controller a config, writes the main value, growth and decline into the store's last
 * day, and compares the line that comes back with the localised text of a key. The reward is
 * polled with CheckReward while engine time passes, and the panel callback receives the action
 * that closes the offer.
 */
#include <gmock/gmock.h>

#include "RulesFixture.h"
#include "core/data/ProfileSources.h"
#include "core/localization/QLocalizationManager.h"
#include "simulation/news/NewsController.h"

namespace verdantOrb::testing_rules {
namespace {

/// Six interface texts that differ, so each kind of line can be told by what it says.
constexpr const char* kKindKeys[] = {"continue", "new_game", "bonuses", "settings", "back", "close"};

class NewsTest : public RulesFixture {
 protected:
  NewsTest() { StartRun(); }

  static NewsInfoConfig Config() {
    NewsInfoConfig config;
    config.NewsInfos.MainParameterN = 1000;
    config.NewsInfos.MainParameterM = 5000;
    for (const TypeNewsEnum type : MembersOf<TypeNewsEnum>()) {
      // The type's number picks its key, so Type1 says "continue" and Type4 "settings"; a type
      // numbered past 5 would need another key.
      config.NewsInfos.NewsMessage.push_back({type, {kKindKeys[static_cast<int>(type)]}, {}});
    }
    config.InfoRewardNews = {100, 10, 30, 30};
    return config;
  }

  static std::string Text(std::string_view key) {
    return QTools::QLocalizationManager::Instance().GetLocalText(key);
  }

  void SetDay(float main, float growth, float decline) {
    auto day = store.LastDayInfo();
    day->MainParameter = main;
    day->GrowthParameter = growth;
    day->RecessionParameter = decline;
  }

  struct Brake : IRecessionSource {
    bool IsStoppingRecession() const override { return true; }
  };

  NewsController& news = Spawn<NewsController>();
};

TEST_F(NewsTest, TheBandAndTheBalanceOfTheDayChooseTheKindOfLine) {
  news.Init(Config());
  struct Case {
    float main;
    float growth;
    float decline;
    TypeNewsEnum kind;
  };
  // The limits 1,000 and 5,000 belong to the band above them, and growth equal to decline counts
  // as not growing.
  const Case cases[] = {
      {999, 5, 4, TypeNewsEnum::Type1},  {999, 4, 4, TypeNewsEnum::Type4},  {1000, 5, 4, TypeNewsEnum::Type2},
      {4999, 3, 4, TypeNewsEnum::Type5}, {5000, 5, 4, TypeNewsEnum::Type3}, {5000, 4, 4, TypeNewsEnum::Type6},
  };
  for (const auto& c : cases) {
    SetDay(c.main, c.growth, c.decline);
    EXPECT_EQ(news.GetNewMessage(), Text(kKindKeys[static_cast<int>(c.kind)])) << c.main << " " << c.growth;
  }
  // A stopped decline reads 0, so any growth makes a growing line.
  Brake brake;
  store.AddRecessionSource(brake);
  SetDay(999, 1, 50);
  EXPECT_EQ(news.GetNewMessage(), Text(kKindKeys[0]));
  // The store was given a reference to a local object, so it has to let go before the test
  // returns.
  store.RemoveRecessionSource(brake);
}

TEST_F(NewsTest, LinesJoinTheirHalvesAndFallBackWhenThereIsNothingToSay) {
  NewsInfoConfig config = Config();
  config.NewsInfos.NewsMessage[0].partTwo = {"back"};
  // Without a first half the line falls back to "No_Connection", even though a second half is set.
  config.NewsInfos.NewsMessage[3].partOne.clear();
  config.NewsInfos.NewsMessage[3].partTwo = {"back"};
  news.Init(config);
  SetDay(10, 5, 4);
  EXPECT_EQ(news.GetNewMessage(), Text("continue") + " " + Text("back"));
  SetDay(10, 1, 4);
  EXPECT_EQ(news.GetNewMessage(), Text("No_Connection"));
  // Two missing texts would also compare equal above, so the fallback must really say something.
  EXPECT_FALSE(Text("No_Connection").empty());
}

TEST_F(NewsTest, APendingLineIsKeptAndANewOneIsAnnounced) {
  news.Init(Config());
  int announced = 0;
  news.NewMessageAction.Connect(news, [&] { ++announced; });
  news.SetNewMessage(NewsMessage("bonuses", ""), false);
  news.SetNewMessage("settings", "", true);
  EXPECT_EQ(announced, 1);
  // The day's own line would be "new_game" (1,000, with growth 10 over decline 4), but the waiting
  // line is returned instead, and the later call has not replaced it.
  EXPECT_EQ(news.GetNewMessage(), Text("bonuses"));
}

TEST_F(NewsTest, TheRewardComesAfterItsPauseOnceAndGrowsWithTheDays) {
  news.Init(Config());
  std::vector<std::pair<bool, int64_t>> offers;
  Action close;
  news.showRewardPanel = [&](bool isHard, int64_t amount, float time, Action done) {
    EXPECT_EQ(time, 10);
    offers.emplace_back(isHard, amount);
    // Kept so that the test decides when the offer closes; until then CheckReward stays true.
    close = std::move(done);
  };
  EXPECT_FALSE(news.CheckReward());  // starts the pause
  RunSeconds(29);
  EXPECT_FALSE(news.CheckReward());
  RunSeconds(2);
  EXPECT_TRUE(news.CheckReward());
  EXPECT_TRUE(news.CheckReward());
  EXPECT_TRUE(news.IsDisplayReward());
  ASSERT_EQ(offers.size(), 1u) << "a shown offer opens nothing new";
  close();
  EXPECT_FALSE(news.IsDisplayReward());
  EXPECT_FALSE(news.CheckReward()) << "the next pause has begun";

  // Money is the base plus 50,000 for each 500 days, the halves going to the even step.
  const std::pair<int, int64_t> days[] = {
      {250, 100}, {251, 50100}, {749, 50100}, {750, 100100}, {1250, 100100}};
  // 250 / 500 = 0.5 goes to 0 and 251 / 500 to 1. 750 / 500 = 1.5 and 1,250 / 500 = 2.5 both go to
  // 2, which pays 100 + 2 × 50,000.
  for (const auto& [day, money] : days) {
    store.LastDayInfo()->id = day;
    // An offer may be in either currency, so offers are opened and closed until one is in money; a
    // hard one must lie between 9 and 15.
    for (int tries = 0; tries < 50; ++tries) {
      offers.clear();
      // The pause counts from the last close(), so 31 s are enough for the next offer.
      RunSeconds(31);
      news.CheckReward();
      ASSERT_EQ(offers.size(), 1u);
      close();
      if (!offers.front().first) break;
      EXPECT_THAT(offers.front().second, testing::AllOf(testing::Ge(9), testing::Le(15)));
    }
    EXPECT_FALSE(offers.front().first);
    EXPECT_EQ(offers.front().second, money) << "day " << day;
  }
}

}  // namespace
}  // namespace verdantOrb::testing_rules
