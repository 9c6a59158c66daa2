/*
 * Plays the events tab as a player would: taps, waits and reads go through a Playtest, while
 * prices, records and balances are read or set directly in the game's controllers and data
 * manager. The fixture's helpers bring a fresh device to the tab and look for chips, planet
 * effects and log lines. A Playtest runs on the fixture's device, so a second one built on it
 * carries on from what the first left behind. Tap and Until give back a reason when they fail,
 * which is why success is written as ASSERT_FALSE.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "core/screens/GUIController.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneTree.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "planet/view/PlanetEvents.h"
#include "planet/weapons/GunObjects.h"
#include "playtest/Playtest.h"
#include "screens/game/ScreenGame.h"

namespace {

using playtest::Playtest;
using verdantOrb::DataManager;
using verdantOrb::EventPlayerType;

// The helpers are static and take the Playtest, so they keep nothing between calls; what lasts
// through a test is the device and the game's singletons.
class EventsJourney : public journeys::ConsentedDevice {
 protected:
  /// From the menu of a fresh device to the events tab of a default run.
  static void OpenEvents(Playtest& game) {
    // A failed ASSERT in here leaves only this helper, not the test that called it, so the first
    // reported failure is the one to read.
    ChooseDefaultMode(game);
    ASSERT_FALSE(game.Tap("ScreenDailyBonus/getButton"));
    ASSERT_FALSE(game.Until("ScreenBottomBar/ButtonEvents", 10));
    ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonEvents"));
    ASSERT_FALSE(game.Until("ScreenEvents/Event1/startButton", 5));
  }

  /// Runs until the widget is visible, tappable or not.
  static bool UntilShown(Playtest& game, const std::string& name, double seconds) {
    // Looks first and waits after, with both ends included: 10 seconds give 41 looks, a quarter of
    // a second apart. A failed search has let 10.25 seconds pass in the game.
    for (double waited = 0; waited <= seconds; waited += 0.25) {
      for (const auto& widget : game.Inspect().widgets) {
        if (widget.name == name) return true;
      }
      game.Wait(0.25);
    }
    return false;
  }

  // Zero seconds still give one look. When the widget is absent the game has moved on by 0.25 s
  // before this returns.
  static bool IsShown(Playtest& game, const std::string& name) { return UntilShown(game, name, 0); }

  // Gives -1 when there is no planet or no material, so that a missing planet is not taken for an
  // effect of 0.
  static float Effect(const std::string& property) {
    auto* planet = engine::Scenes().FindFirst<verdantOrb::PlanetEarth3D>();
    return planet && planet->newMaterialPlanet ? planet->newMaterialPlanet->Float(property) : -1;
  }

  static verdantOrb::EventController& Events() {
    return verdantOrb::VerdantGame::Instance().EventController();
  }

  // Matches part of an entry and does not wait, so the line must already be in the device's log
  // when this is called.
  static bool Logged(Playtest& game, const std::string& line) {
    const auto& log = game.Device().log;
    return std::ranges::any_of(
        log, [&](const std::string& entry) { return entry.find(line) != std::string::npos; });
  }
};

TEST_F(EventsJourney, AStartedEventFiresItsLaserShowsItsChipAndEffectAndEndsAfterARestart) {
  {
    // The block destroys this Playtest before the second is built on the same device; that is what
    // makes the second half a restart.
    Playtest game(Device());
    OpenEvents(game);
    // The expected label is built from the game's own level table, so a change of price does not
    // break the test.
    const int64_t price = Events().GetInfoLevelEvent(EventPlayerType::Event1)->CostStart;
    EXPECT_EQ(TextOf(game, "ScreenEvents/Event1/costStartText"), "🪙 " + std::to_string(price));
    ASSERT_FALSE(game.Tap("ScreenEvents/Event1/startButton"));
    const auto* laser = verdantOrb::VerdantGame::Instance().GunController().LaserGun();
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->shootParticleSystem.look.startColour, Events().GetLaserColor(EventPlayerType::Event1));
    // The chip sits in the folded panel here, so it is looked for with UntilShown, which does not
    // ask for it to be tappable.
    ASSERT_TRUE(UntilShown(game, "ScreenGame/panelHide/Event1", 10))
        << "the chip comes once the laser has hit";
    // WhyNotTappable gives a reason when a tap would fail, so a true value here means the button
    // is out of use.
    EXPECT_TRUE(game.WhyNotTappable("ScreenEvents/Event1/startButton")) << "a running event starts no more";
    const auto expanded = game.Tap("ScreenGame/hideButton");
    ASSERT_FALSE(expanded) << *expanded;
    ASSERT_FALSE(game.Until("ScreenGame/panelDeafult/Event1", 2)) << "the full chip explains the event";
    game.Wait(5);
    const auto record = DataManager::Instance().GetInfoActivateEvent(EventPlayerType::Event1);
    ASSERT_TRUE(record->IsActivate);
    EXPECT_LE(record->StartDayId, DataManager::Instance().LastDay());
    EXPECT_EQ(TextOf(game, "ScreenGame/panelDeafult/Event1/dayText"), "On");
    EXPECT_GT(Effect("Event1_Effect"), 0.5f) << "the new woods show on the planet";
    // The second effect must stay at exactly 0: starting one event may not bring up another's
    // look.
    EXPECT_EQ(Effect("Event2_Effect"), 0);
    EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  }
  Playtest again(Device());
  ContinueRun(again);
  ASSERT_TRUE(UntilShown(again, "ScreenGame/panelHide/Event1", 5)) << "the running event's chip comes back";
  // Long enough for what is left of the event to run out in the continued run; the three checks
  // below need it to have ended.
  again.Wait(12);
  EXPECT_FALSE(DataManager::Instance().GetInfoActivateEvent(EventPlayerType::Event1)->IsActivate);
  EXPECT_FALSE(IsShown(again, "ScreenGame/panelHide/Event1")) << "the chip has gone";
  EXPECT_LT(Effect("Event1_Effect"), 0.1f);
  ASSERT_FALSE(again.Tap("ScreenBottomBar/ButtonEvents"));
  // The same button was refused while the event ran, so its return shows that the tab has followed
  // the end too.
  ASSERT_FALSE(again.Until("ScreenEvents/Event1/startButton", 5)) << "the event may start again";
}

TEST_F(EventsJourney, ManyChipsStayAboveTheNewsLineAndSayTheirDays) {
  Playtest game(Device());
  OpenEvents(game);
  auto* screen = verdantOrb::GUIController::Instance().FoundScreen<verdantOrb::ScreenGame>();
  ASSERT_NE(screen, nullptr);
  // Every player event coming at once, as a rich player sends them, on a day that stays.
  verdantOrb::GameManager::Instance().SetStateGame(verdantOrb::StateGameEnum::Pause);
  // The events come from the enum itself, so a new member gets its chip here without a change to
  // the test.
  const auto types = engine::MembersOf<EventPlayerType>();
  int count = 0;
  for (const EventPlayerType type : types) {
    if (type == EventPlayerType::None) continue;
    // Each chip gets a different number of days: 3 for the first added, 4 for the second, and so
    // on. A chip that showed another's days would give itself away.
    screen->AddEvent(type, Events().GetIcon(type), 3 + count++);
  }
  ASSERT_GE(count, 8);
  const auto expanded = game.Tap("ScreenGame/hideButton");
  ASSERT_FALSE(expanded) << *expanded;
  game.Wait(1.5);
  Shoot(game, "event-chips.png");
  // Index 1 is the first chip added as long as None is the enum's first member; that chip was
  // given 3 + 0 days.
  const std::string first = "ScreenGame/panelDeafult/" + engine::NameOf(types[1]);
  EXPECT_EQ(TextOf(game, first + "/dayText"), "3 d") << "the days to go, with their unit";
  // Screen y grows downwards, so a column is above the news line when its largest y is not beyond
  // the panel's smallest.
  const float newsTop = game.Find("ScreenBottomBar/newsPanel")->ScreenArea().min.y;
  // Both the unfolded and the folded column are measured, though only the unfolded one has just
  // been opened.
  for (const std::string column : {"ScreenGame/panelDeafult/chips", "ScreenGame/panelHide/chipsHide"}) {
    const engine::Widget* chips = game.Find(column);
    ASSERT_NE(chips, nullptr) << "the chips lie in a column that scrolls";
    EXPECT_LE(chips->ScreenArea().max.y, newsTop) << column << " runs under the news line";
  }
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  // The last chip is reached by scrolling the column, and tells its event.
  const std::string lastFull = "ScreenGame/panelDeafult/" + engine::NameOf(types.back());
  const auto reached = game.Tap(lastFull);
  ASSERT_FALSE(reached) << *reached;
  ASSERT_FALSE(game.Until("ScreenInfoEvent/closeButton", 2));
}

TEST_F(EventsJourney, AnUpgradeCountsDownOrIsFinishedAtOnceForCrystals) {
  Playtest game(Device());
  OpenEvents(game);
  DataManager::Instance().SetMoney(100000);
  // Must cover the full speed-up price, or the crystal purchase below could not go through.
  DataManager::Instance().SetHardMoney(20);
  ASSERT_FALSE(game.Tap("ScreenEvents/Event1/upgradeButton"));
  ASSERT_FALSE(game.Until("ScreenEvents/Event1/speedingButton", 1)) << "the speed-up shows at once";
  // Read before the level changes, because the balance check further down needs the price that was
  // really paid.
  const int full = Events().GetInfoLevelEvent(EventPlayerType::Event1)->CostSpeedingUpgrade;
  EXPECT_EQ(TextOf(game, "ScreenEvents/Event1/costSpeedingUpgradeText"), "💎 " + std::to_string(full))
      << "the full price from the first frame";
  game.Wait(1);  // The tab has faded in.
  Shoot(game, "events-upgrade.png");
  ASSERT_FALSE(game.Tap("ScreenEvents/Event1/speedingButton"));
  EXPECT_EQ(DataManager::Instance().GetLevel(EventPlayerType::Event1), 2);
  EXPECT_EQ(DataManager::Instance().HardMoney(), 20 - full);
  EXPECT_EQ(TextOf(game, "ScreenEvents/Event1/levelText"), "Level 2");

  // The second upgrade is left to run its time, so no crystals are spent on it.
  ASSERT_FALSE(game.Tap("ScreenEvents/Event1/upgradeButton"));
  const double seconds = Events().GetRemainingUpgrade(EventPlayerType::Event1);
  EXPECT_GT(seconds, 10);
  // Half the time, then the other half and one second more: an upgrade of 60 s would be looked at
  // after 30 s and again after 61 s.
  game.Wait(seconds / 2);
  EXPECT_NE(TextOf(game, "ScreenEvents/Event1/timerText"), "");
  // For a price in whole crystals, below full + 1 means at most full, so an unchanged price passes
  // as well.
  EXPECT_LT(Events().GetSpeedUpPrice(EventPlayerType::Event1), full + 1);
  game.Wait(seconds / 2 + 1);
  EXPECT_EQ(DataManager::Instance().GetLevel(EventPlayerType::Event1), 3);
  ASSERT_FALSE(game.Until("ScreenEvents/Event1/upgradeButton", 1));
  EXPECT_EQ(TextOf(game, "ScreenEvents/Event1/levelText"), "Level 3");
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
}

TEST_F(EventsJourney, ABlockByAnArrivedRocketIsLiftedByCrystalsOrByAVideo) {
  Playtest game(Device());
  OpenEvents(game);
  DataManager::Instance().SetHardMoney(5);
  auto* planet = engine::Scenes().FindFirst<verdantOrb::PlanetEarth3D>();
  ASSERT_NE(planet, nullptr);
  planet->onBlockEvents(15);  // what a defence rocket at the end of its path does
  ASSERT_FALSE(game.Until("ScreenEvents/unlockDamageHardButton", 2));
  // The label reads one more than the number handed over: 15 gives 16 d.
  EXPECT_EQ(TextOf(game, "ScreenEvents/messageBlockText"), "16 d");
  // This pointer is used again after tab changes and after the block is lifted, so the widget has
  // to outlive them.
  const engine::Widget* overlay = game.Find("ScreenBottomBar/damageCanvasGroup");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->IsActiveSelf()) << "the bar shows how strongly the events are blocked";
  EXPECT_GT(overlay->alpha, 0.f);
  EXPECT_LE(overlay->alpha, 1.f);
  game.Wait(0.5);
  Shoot(game, "events-blocked.png");
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  // The tap itself goes through even though the events are blocked; what must not happen is the
  // start, hence the look at the record.
  ASSERT_FALSE(game.Tap("ScreenEvents/Event1/startButton"));
  EXPECT_FALSE(DataManager::Instance().GetInfoActivateEvent(EventPlayerType::Event1)->UserActivate)
      << "no start while blocked";
  // The overlay only shows the block: the tabs under it still answer.
  EXPECT_FALSE(game.Tap("ScreenBottomBar/ButtonModeDestroyer"));
  game.Wait(0.5);
  Shoot(game, "events-blocked-gun-tab.png");
  ASSERT_FALSE(game.Until("ScreenModeDestroyer/fireButton", 2));
  // The button that lifts the block belongs to the events tab, so the test has to come back from
  // the gun tab first.
  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonEvents"));
  ASSERT_FALSE(game.Until("ScreenEvents/unlockDamageHardButton", 2));

  game.Wait(2);  // a day or two of the block have passed
  ASSERT_FALSE(game.Tap("ScreenEvents/unlockDamageHardButton"));
  // One crystal of the five is spent, although the block was set for 15 days.
  EXPECT_EQ(DataManager::Instance().HardMoney(), 4);
  EXPECT_FALSE(Events().IsBlockEvent());
  EXPECT_FALSE(overlay->IsActiveSelf());
  EXPECT_EQ(overlay->alpha, 0.f);
  game.Wait(0.5);
  EXPECT_TRUE(game.WhyNotTappable("ScreenEvents/unlockDamageHardButton")) << "the block panel has gone";

  // Blocks the events afresh, so that the video is tried on a block of its own and not on one
  // already lifted.
  planet->onBlockEvents(15);
  ASSERT_FALSE(game.Until("ScreenEvents/unlockDamageAdsButton", 2));
  ASSERT_FALSE(game.Tap("ScreenEvents/unlockDamageAdsButton"));
  ASSERT_FALSE(game.Until("DeviceAdCard/collectButton", 8));
  ASSERT_FALSE(game.Tap("DeviceAdCard/collectButton"));
  game.Wait(0.5);
  EXPECT_FALSE(Events().IsBlockEvent());
  // The controller and the stored record are checked separately, since a block left in the record
  // would be there to read later.
  EXPECT_FALSE(DataManager::Instance().GetBlockEventData()->Activate);
  ASSERT_FALSE(game.Tap("ScreenEvents/Event1/startButton"));
  ASSERT_TRUE(UntilShown(game, "ScreenGame/panelHide/Event1", 10)) << "events start again";
}

TEST_F(EventsJourney, APaymentShortOfMoneyOffersTheShortfallAndLeavesADeveloperLine) {
  Playtest game(Device());
  OpenEvents(game);
  DataManager::Instance().SetCompletedTutor(verdantOrb::StepTutorEnum::Step11);  // the first start is paid
  DataManager::Instance().SetMoney(0);
  // Must come before the taps, as the checks read lines that are written when a payment fails.
  engine::Log::SetEnabled(true);  // as in a debug build, where these lines are read
  game.Wait(0.5);
  struct Case {
    const char* button;
    const char* line;
  };
  for (const Case& row :
       {Case{"ScreenEvents/Event1/startButton", "Добавить Недостаточно денег для запуска: Event1"},
        Case{"ScreenEvents/Event1/upgradeButton", "Добавить Недостаточно денег для апгрейда: Event1"}}) {
    ASSERT_FALSE(game.Tap(row.button)) << row.button;
    // Checked straight after the tap, before the offer is waited for: the line is written at the
    // tap, not on closing.
    EXPECT_TRUE(Logged(game, row.line)) << row.line;
    ASSERT_FALSE(game.Until("ScreenNotEnoughMoney/closeButton", 2)) << row.button;
    // The offer has to be closed before the next row, whose button lies on the tab behind it.
    ASSERT_FALSE(game.Tap("ScreenNotEnoughMoney/closeButton"));
    game.Wait(0.5);
  }
  // Level 1 still: the refused upgrade has changed nothing.
  EXPECT_EQ(DataManager::Instance().GetLevel(EventPlayerType::Event1), 1);

  ASSERT_FALSE(game.Tap("ScreenBottomBar/ButtonModificators"));
  ASSERT_FALSE(game.Until("ScreenModificators/Mod1/upgradeButton", 5));
  ASSERT_FALSE(game.Tap("ScreenModificators/Mod1/upgradeButton"));
  EXPECT_TRUE(Logged(game, "Недостаточно денег для апгрейда: Mod1"));
  // The modificators tab makes the same offer; the two seconds are the time it may take to come
  // up.
  EXPECT_FALSE(game.Until("ScreenNotEnoughMoney/closeButton", 2));
}

}  // namespace
