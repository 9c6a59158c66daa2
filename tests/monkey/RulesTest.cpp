// The monkey's rules catch what they are there for: something that moves under an overlay, and a second
// tab screen in view.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "journeys/RunEntry.h"
#include "monkey/Invariants.h"
#include "screens/bars/ScreenBottomBar.h"
#include "screens/menu/ScreenSetting.h"
#include "screens/shop/ScreenShop.h"
#include "services/ads/AdmobController.h"

namespace {

using playtest::Playtest;
using testing::HasSubstr;
using testing::Optional;

// Each test builds its own game and then a Watcher that takes both the game and this fixture's
// ledger, so a test can read from the ledger what the watcher counted.
class RulesTest : public journeys::ConsentedDevice {
 protected:
  monkey::Ledger ledger;
};

// One way to break the ad card rule: act makes the change, and breach is a piece of the message
// the watcher must then give. The text in what also becomes the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct Breaking {
  std::string what;
  std::function<void(Playtest&)> act;
  std::string breach;
};

// GoogleTest finds this by argument lookup and prints the case by its name. Without it a failure
// would show the struct as raw bytes.
void PrintTo(const Breaking& breaking, std::ostream* out) { *out << breaking.what; }

class AdCardRulesTest : public RulesTest, public testing::WithParamInterface<Breaking> {};

TEST_P(AdCardRulesTest, UnderAnAdCardItIsABreach) {
  Playtest game(Device());
  monkey::Watcher watcher(game, ledger);
  StartDefaultRun(game);
  journeys::ClearPopups(game, 2);
  verdantOrb::AdmobController::Instance()->Show(0);
  ASSERT_FALSE(game.Until("DeviceAdCard/closeButton", 1));
  // The watcher has to look once with the card up and nothing else changed, so that the later
  // breach can come from the act alone.
  ASSERT_EQ(watcher.AfterAction(), std::nullopt);
  game.Wait(0.5);
  ASSERT_EQ(watcher.AfterAction(), std::nullopt) << "a card that holds everything still breaks nothing";
  ASSERT_THAT(watcher.OverlaysUp(), testing::ElementsAre("the ad card"));
  GetParam().act(game);
  game.Wait(0.1);
  EXPECT_THAT(watcher.AfterAction(), Optional(HasSubstr(GetParam().breach))) << watcher.Where();
  // The watcher looked three times while the card was up, yet the count is 1: a meeting is counted
  // per card, not per look.
  EXPECT_EQ(ledger.overlaysMet["the ad card"], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Each, AdCardRulesTest,
    testing::Values(Breaking{"AScreenOpening",
                             [](Playtest&) {
                               verdantOrb::GUIController::Instance().ShowScreen<verdantOrb::ScreenSetting>(
                                   false);
                             },
                             "ScreenSetting opened"},
                    Breaking{
                        "ADayPassing",
                        [](Playtest&) { verdantOrb::VerdantGame::Instance().ClickerController().Click(); },
                        "passed under the ad card"},
                    Breaking{"TheTimeRunning", [](Playtest& game) { game.Game().clock.SetTimeScale(1); },
                             // The day that waited for the time comes in the same frame.
                             "passed under the ad card"}),
    [](const testing::TestParamInfo<Breaking>& info) { return info.param.what; });

TEST_F(RulesTest, UnderTheQuitDialogTheScreensStayAsTheyAre) {
  Playtest game(Device());
  monkey::Watcher watcher(game, ledger);
  StartDefaultRun(game);
  journeys::ClearPopups(game, 2);
  game.Back();
  ASSERT_FALSE(game.Until("ScreenMessageExit/noButton", 1));
  game.Wait(0.5);
  ASSERT_EQ(watcher.AfterAction(), std::nullopt);
  ASSERT_THAT(watcher.OverlaysUp(), testing::ElementsAre("the quit dialog"));
  // The bar is hidden through the controller rather than by a tap, so the change happens although
  // the dialog is still up.
  verdantOrb::GUIController::Instance().HideScreen<verdantOrb::ScreenBottomBar>();
  game.Wait(0.1);
  EXPECT_THAT(watcher.AfterAction(), Optional(HasSubstr("ScreenBottomBar closed")));
}

TEST_F(RulesTest, ASecondTabScreenInViewIsABreach) {
  Playtest game(Device());
  monkey::Watcher watcher(game, ledger);
  StartDefaultRun(game);
  journeys::ClearPopups(game, 2);
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonStorage"));
  game.Wait(0.5);
  EXPECT_EQ(watcher.CheckTabs(), std::nullopt);
  // The shop over the storage, past the bar, which would have let the storage's tab go.
  verdantOrb::GUIController::Instance().ShowScreen<verdantOrb::ScreenShop>(false);
  game.Wait(0.5);
  EXPECT_THAT(watcher.CheckTabs(), Optional(HasSubstr("ScreenShop in view, and ButtonStorage marked")));
  // Both calls of CheckTabs count, the one that found nothing and the one that found the shop.
  EXPECT_EQ(ledger.tabChecks, 2);
}

}  // namespace
