// What a player sees: the coins that fly to the counter, and the one tab screen in view whichever way the
// player went to it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/data/DataManager.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "journeys/RunEntry.h"
#include "playtest/Playtest.h"

namespace {

using engine::Vec2;
using playtest::FlyingObject;
using playtest::Playtest;
using testing::ElementsAre;
using testing::Not;
using verdantOrb::DataManager;

// Finds things by what is drawn rather than by what exists: coins by the kind of flying object,
// screens by the list of visible ones, tab marks by their alpha.
class EyesJourney : public journeys::ConsentedDevice {
 protected:
  static std::vector<FlyingObject> Coins(const playtest::State& state) {
    std::vector<FlyingObject> coins;
    std::ranges::copy_if(state.flying, std::back_inserter(coins),
                         [](const FlyingObject& object) { return object.kind == "components/FlyMoney"; });
    return coins;
  }

  // A widget that is not shown is recorded as a failure and gives the point (0, 0); the test goes
  // on, so later distance checks may fail for the same cause.
  static Vec2 CentreOf(Playtest& game, const std::string& name) {
    for (const auto& widget : game.Inspect().widgets) {
      if (widget.name == name) return widget.area.Center();
    }
    ADD_FAILURE() << name << " is not shown";
    return Vec2(0);
  }

  /// The tab screens a player can see, and the tabs whose selected mark is drawn.
  static std::vector<std::string> TabsInView(Playtest& game) {
    std::vector<std::string> inView;
    for (const std::string& screen : game.Inspect().visibleScreens) {
      // Bars and popups are visible screens too; they are dropped here so that ExpectOnly can ask
      // for exactly one name.
      if (std::ranges::count(kTabScreens, screen)) inView.push_back(screen);
    }
    return inView;
  }
  static std::vector<std::string> MarkedTabs(Playtest& game) {
    std::vector<std::string> marked;
    for (const std::string& screen : kTabScreens) {
      const std::string tab = TabOf(screen);
      const engine::Widget* mark = game.Find("ScreenBottomBar/" + tab + "/mark");
      // A mark may exist and yet be faded out, by its own alpha or that of a parent; at 0.01 or
      // less it does not count as drawn.
      if (mark && mark->IsActiveInTree() && mark->EffectiveAlpha() > 0.01f) marked.push_back(tab);
    }
    return marked;
  }
  // Cuts off the six letters of Screen: ScreenShop gives ButtonShop. A tab's button and its screen
  // must keep matching names for this to hold.
  static std::string TabOf(const std::string& screen) { return "Button" + screen.substr(6); }

  /// After the fades, only that tab's screen is in view and only its tab is marked.
  static void ExpectOnly(Playtest& game, const std::string& screen, const std::string& how) {
    // Also clears popups that came up meanwhile, whose shade would hide the tab screen from the
    // list.
    journeys::ClearPopups(game, 0.5);
    EXPECT_THAT(TabsInView(game), ElementsAre(screen)) << how;
    EXPECT_THAT(MarkedTabs(game), ElementsAre(TabOf(screen))) << how;
  }

  static inline const std::vector<std::string> kTabScreens{"ScreenModificators",  "ScreenEvents",
                                                           "ScreenModeDestroyer", "ScreenStorage",
                                                           "ScreenAchievement",   "ScreenShop"};
};

TEST_F(EyesJourney, ATapOnThePlanetSendsACoinFromThePlanetToTheMoneyCounter) {
  Playtest game(Device());
  StartDefaultRun(game);
  journeys::ClearPopups(game, 2);

  const Vec2 planet = CentreOf(game, std::string(Playtest::kPlanet));
  const Vec2 counter = CentreOf(game, "ScreenTopBar/moneyViewer");
  // Makes sure nothing lies over the planet's centre, or the tap below would land elsewhere.
  EXPECT_EQ(game.TakerAt(planet).widget, Playtest::kPlanet);
  // Days pass by themselves too, each with its coin: the one followed is the coin that pops up near the
  // planet after the tap, and then the coin nearest where it was a frame before.
  std::vector<Vec2> outBefore;
  // Coins carry no identity here, so those already flying are remembered by their points, before
  // the tap.
  for (const FlyingObject& coin : Coins(game.Inspect())) outBefore.push_back(coin.point);
  const std::string shownBefore = TextOf(game, "ScreenTopBar/moneyViewer");
  const int64_t moneyBefore = DataManager::Instance().Money();
  ASSERT_EQ(game.Tap(std::string(Playtest::kPlanet)), std::nullopt);

  std::optional<Vec2> start;
  std::optional<Vec2> last;
  int framesUnseen = 0;
  std::string shownOnLanding;
  // Every other frame: a coin moves less than 30 units in that time.
  constexpr int kFrames = 2;
  for (int frame = 0; frame < 100; frame += kFrames) {
    const playtest::State state = game.Inspect();
    std::optional<FlyingObject> followed;
    for (const FlyingObject& coin : Coins(state)) {
      const Vec2 from = last.value_or(planet);
      // The first search reaches 90 units about the planet. Once a coin is followed, 40 units
      // about its last point are enough, as it moves less than 30 between looks.
      const float reach = last ? 40.f : 90.f;
      const bool wasOut =
          !last && std::ranges::any_of(outBefore, [&](Vec2 old) { return old == coin.point; });
      // Of several coins within reach the nearest is taken; the old points are compared only while
      // no coin is followed yet.
      if (!wasOut && glm::distance(coin.point, from) < reach &&
          (!followed || glm::distance(coin.point, from) < glm::distance(followed->point, from)))
        followed = coin;
    }
    if (!followed) {
      // Before a coin is found, an empty look just means waiting on, up to the loop's 100 frames;
      // afterwards it means the flight has ended.
      if (start) break;  // Given back to the pool.
    } else if (followed->isSeen || start) {
      if (!start) start = followed->point;
      // Adds one for each look at which the coin is covered. The first look cannot count, since
      // following starts with a coin that is seen.
      framesUnseen += !followed->isSeen;
      last = followed->point;
      for (const auto& widget : state.widgets) {
        // Overwritten at each look, so after the loop it holds the text shown when the coin was
        // last out.
        if (widget.name == "ScreenTopBar/moneyViewer") shownOnLanding = widget.text;
      }
      // An exact match works because frame rises by two and 50 is even; an odd step size would
      // skip the picture.
      if (frame == 50) Shoot(game, "coin-flight.png");
    }
    game.Wait(kFrames * Playtest::kFrameSeconds);
  }
  ASSERT_TRUE(start) << "no coin was seen after the tap";
  EXPECT_LT(glm::distance(*start, planet), 90) << "it leaves the planet";
  EXPECT_LT(glm::distance(*last, counter), 2) << "it reaches the counter";
  EXPECT_EQ(framesUnseen, 0) << "nothing covers it on its way";
  EXPECT_NE(DataManager::Instance().Money(), moneyBefore);
  EXPECT_NE(shownOnLanding, shownBefore) << "the counter shows the day's money when the coin lands";
}

TEST_F(EyesJourney, EachTabAndEachWayIntoTheShopLeaveOneTabScreenInViewWithItsTabMarked) {
  Playtest game(Device());
  StartDefaultRun(game);
  journeys::ClearPopups(game, 2);
  ExpectOnly(game, "ScreenModificators", "the game opens on the upgrades");
  // Find throws when a name fits more than one widget, so a button in a row has to be named with
  // its row.
  EXPECT_THROW(game.Find("ScreenModificators/upgradeButton"), std::logic_error) << "one in every row";

  // The first tab in the list is the one already open, so a tap on the current tab is covered as
  // well.
  for (const std::string& screen : kTabScreens) {
    ASSERT_EQ(game.Tap("ScreenBottomBar/" + TabOf(screen)), std::nullopt);
    ExpectOnly(game, screen, "by its tab");
  }

  verdantOrb::GunController& gun = verdantOrb::VerdantGame::Instance().GunController();
  // Four tabs by three ways into the shop make twelve round trips. The order matters at the end:
  // the last trip leaves ScreenEvents open.
  for (const std::string from :
       {"ScreenModificators", "ScreenAchievement", "ScreenModeDestroyer", "ScreenEvents"}) {
    for (const std::string way :
         {"ScreenTopBar/moneyShopButton", "ScreenTopBar/hardMoneyShopButton", "ScreenBottomBar/ButtonShop"}) {
      const std::string how = "from " + from + " by " + way;
      ASSERT_EQ(game.Tap("ScreenBottomBar/" + TabOf(from)), std::nullopt) << how;
      // Settles the starting tab first, so that a failure after the next tap belongs to the way
      // into the shop.
      ExpectOnly(game, from, how);
      ASSERT_EQ(game.Tap(way), std::nullopt) << how;
      ExpectOnly(game, "ScreenShop", how);
      EXPECT_TRUE(gun.IsHideGun()) << how;
      EXPECT_TRUE(gun.IsHideLaser()) << how;

      const std::string back = "ScreenBottomBar/" + TabOf(from);
      // Asks who would take a tap at the button's centre; the shop must not lie over the tabs that
      // lead out of it.
      EXPECT_EQ(game.TakerAt(CentreOf(game, back)).widget, back) << how;
      ASSERT_EQ(game.Tap(back), std::nullopt) << how;
      ExpectOnly(game, from, "back " + how);
    }
  }

  // A popup's shade hides the tab beneath it and takes the taps meant for the tabs.
  ASSERT_EQ(game.Tap("ScreenTopBar/menuButton"), std::nullopt);
  game.Wait(0.5);
  // ScreenEvents is the tab that the last round trip came back to, so it is the one under the
  // popup.
  EXPECT_THAT(game.Inspect().visibleScreens, Not(testing::Contains("ScreenEvents")));
  EXPECT_EQ(game.TakerAt(CentreOf(game, "ScreenBottomBar/ButtonShop")).screen, "ScreenSetting");
}

}  // namespace
