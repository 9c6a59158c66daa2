#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "core/localization/QLocalizationManager.h"
#include "journeys/ConsentedDevice.h"
#include "playtest/Playtest.h"

namespace {

using playtest::Playtest;
using verdantOrb::DataManager;

constexpr const char* kTicker = "ScreenBottomBar/panelNewsMessage";
constexpr const char* kOffer = "ScreenBottomBar";

class NewsJourney : public journeys::ConsentedDevice {
 protected:
  static std::string TextOf(Playtest& game, const std::string& name) {
    for (const auto& widget : game.Inspect().widgets) {
      if (widget.name == name) return widget.text;
    }
    return {};
  }

  /// The amount on the offer's shown row, "+N", or 0 when that row is hidden.
  static int64_t Offered(Playtest& game, bool isHard) {
    const std::string shown =
        TextOf(game, std::string(kOffer) + (isHard ? "/rewardHardText" : "/rewardText"));
    return shown.size() > 1 ? std::stoll(shown.substr(1)) : 0;
  }

  static int64_t Wealth() { return DataManager::Instance().Money() + DataManager::Instance().HardMoney(); }
};

TEST_F(NewsJourney, TheTickerTellsTheNewsAndOffersARewardTakenByVideoOrLeftToRunOut) {
  Playtest game(Device());
  ChooseDefaultMode(game);
  ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
  game.Wait(12);
  const std::string opening =
      verdantOrb::QTools::QLocalizationManager::Instance().GetLocalText("No_Connection");
  const std::string line = TextOf(game, kTicker);
  EXPECT_FALSE(line.empty());
  EXPECT_NE(line, opening) << "the first news line follows the opening one";
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  // A new line comes within a dozen days, not a month: a new line is typed from the empty text.
  bool isRetyped = false;
  for (int step = 0; step < 12 * 4 && !isRetyped; ++step) {
    game.Wait(0.25);
    isRetyped = TextOf(game, kTicker) != line;
  }
  EXPECT_TRUE(isRetyped) << "the ticker kept \"" << line << "\"";

  // The offer comes after a pause of minutes, asked on a new day.
  game.Away(300);
  ASSERT_FALSE(game.Until(std::string(kOffer) + "/getButton", 3));
  int64_t before = Wealth();
  ASSERT_FALSE(game.Tap(std::string(kOffer) + "/getButton"));
  ASSERT_FALSE(game.Until("DeviceAdCard/collectButton", 8));
  ASSERT_FALSE(game.Tap("DeviceAdCard/collectButton"));
  game.Wait(1);
  EXPECT_GT(Wealth(), before) << "the video pays the offer";
  EXPECT_TRUE(game.WhyNotTappable(std::string(kOffer) + "/getButton")) << "and the offer is gone";

  // The next one is left alone: it runs out and pays nothing.
  game.Away(300);
  ASSERT_FALSE(game.Until(std::string(kOffer) + "/getButton", 3));
  const int64_t money = Offered(game, false);
  const int64_t crystals = Offered(game, true);
  ASSERT_NE(money > 0, crystals > 0) << "one row is shown";
  const int64_t moneyBefore = DataManager::Instance().Money();
  const int64_t crystalsBefore = DataManager::Instance().HardMoney();
  game.Away(20);
  game.Wait(1);
  EXPECT_TRUE(game.WhyNotTappable(std::string(kOffer) + "/getButton"));
  if (crystals > 0) {
    EXPECT_EQ(DataManager::Instance().HardMoney(), crystalsBefore) << "an offer left alone pays nothing";
  } else {
    EXPECT_LT(DataManager::Instance().Money() - moneyBefore, money) << "an offer left alone pays nothing";
  }
  EXPECT_EQ(game.Inspect().gameState, "Game");
}

}  // namespace
