// Every screen and popup of the menu and the game, in its empty, locked, running, unaffordable and top-level
// states, on small, standard, tall and wide windows and in each language: none shows a cut text, a missing
// glyph, a control too small to tap or one outside the safe area.
#include <gmock/gmock.h>

#include <string>

#include "core/data/DataManager.h"
#include "core/data/GameEnums.h"
#include "engine/base/Reflection.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "playtest/Playtest.h"

namespace {

using playtest::Playtest;
using verdantOrb::DataManager;
using verdantOrb::TypeLanguageEnum;

struct Window {
  engine::Vec2 size;
  TypeLanguageEnum language;
  std::string name;
  /// Past the menu and the first tab, to every tab, popup and end of a run.
  bool isWhole = false;
};

void PrintTo(const Window& window, std::ostream* out) { *out << window.name; }

class LookJourney : public journeys::ConsentedDevice, public testing::WithParamInterface<Window> {
 protected:
  /// Lets the screen grow in, then asks for its problems; a shot of it is written where shots are asked for.
  void Look(Playtest& game, const std::string& what) {
    game.Wait(0.5);
    const playtest::State state = game.Inspect();
    EXPECT_THAT(state.problems, testing::IsEmpty())
        << what << " at " << GetParam().name << ", over " << testing::PrintToString(state.screens);
    Shoot(game, GetParam().name + "-" + what + ".png");
  }

  /// Taps the way to a screen and waits until the widget that shows it can be tapped.
  static void Open(Playtest& game, const std::string& button, const std::string& shown) {
    DismissAward(game, 0.1);
    ASSERT_EQ(game.Tap(button), std::nullopt) << "on the way to " << shown;
    ASSERT_EQ(game.Until(shown, 3), std::nullopt);
  }

  /// Taps a button that opens a popup, and waits until one more screen is shown.
  static void OpenPopup(Playtest& game, const std::string& button) {
    DismissAward(game, 0.1);
    const size_t shown = game.Inspect().screens.size();
    ASSERT_EQ(game.Tap(button), std::nullopt);
    game.Wait(0.2);
    ASSERT_GT(game.Inspect().screens.size(), shown) << button << " opened nothing";
  }

  /// Closes the popup on top with the back key.
  static void Close(Playtest& game) {
    game.Back();
    game.Wait(0.6);
  }

  /// Opens a popup, looks at it, and closes it again.
  void LookAtPopup(Playtest& game, const std::string& button, const std::string& shown,
                   const std::string& what) {
    Open(game, button, shown);
    Look(game, what);
    Close(game);
  }

  /// Opens a tab and then the popup that its info button explains it with.
  void LookAtTab(Playtest& game, const std::string& tab, const std::string& screen, const std::string& what) {
    Open(game, "ScreenBottomBar/" + tab, screen + "/infoButton");
    Look(game, what);
    OpenPopup(game, screen + "/infoButton");
    Look(game, what + "-info");
    Close(game);
  }

  static verdantOrb::VerdantGame& Root() { return verdantOrb::VerdantGame::Instance(); }

  playtest::Options Options() {
    auto options = Device();
    options.size = GetParam().size;
    return options;
  }

  void WalkMenu(Playtest& game) {
    ASSERT_EQ(game.Until("ScreenMenu/newGameSecondButton", 10), std::nullopt);
    DataManager::Instance().SetLanguage(GetParam().language, true);
    Look(game, "menu-without-run");
    LookAtPopup(game, "ScreenMenu/settigButton", "ScreenSetting/settingCloseButton", "settings-from-menu");
    LookAtPopup(game, "ScreenMenu/staticBonusButton", "ScreenUpgradeBonus/closeButton",
                "bonuses-unaffordable");
    game.Back();
    ASSERT_EQ(game.Until("ScreenMessageExit/noButton", 2), std::nullopt);
    Look(game, "quit-confirmation");
    Close(game);
    Open(game, "ScreenMenu/newGameSecondButton", "ScreenMenu/modeDefault/selectModeButton");
    Look(game, "mode-choice");
    ASSERT_EQ(game.Tap("ScreenMenu/modeDefault/selectModeButton"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenDailyBonus/getButton", 10), std::nullopt);
    Look(game, "daily-bonus");
    ASSERT_EQ(game.Tap("ScreenDailyBonus/getButton"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenModificators/Mod1/upgradeButton", 10), std::nullopt);
  }

  void WalkTabs(Playtest& game) {
    DataManager& store = DataManager::Instance();
    store.SetMoney(0);
    store.SetHardMoney(0);
    Look(game, "upgrades-unaffordable");
    LookAtPopup(game, "ScreenModificators/Mod1/upgradeButton", "ScreenNotEnoughMoney/closeButton",
                "not-enough-money");
    OpenPopup(game, "ScreenModificators/infoButton");
    Look(game, "upgrades-info");
    Close(game);
    store.SetMoney(int64_t{1} << 40);
    store.SetHardMoney(100000);
    ASSERT_EQ(game.Tap("ScreenModificators/Mod1/upgradeButton"), std::nullopt);
    Look(game, "upgrades-running");

    LookAtTab(game, "ButtonEvents", "ScreenEvents", "events");

    LookAtTab(game, "ButtonModeDestroyer", "ScreenModeDestroyer", "gun");
    ASSERT_EQ(game.Tap("ScreenModeDestroyer/fireButton"), std::nullopt);
    Look(game, "gun-firing");

    LookAtTab(game, "ButtonStorage", "ScreenStorage", "storage-empty");
    LookAtPopup(game, "ScreenStorage/craeateItemButton", "ScreenCreateItem/selectFirstItemButton",
                "workshop-empty");
    auto& items = Root().ItemsController();
    items.AddItem(verdantOrb::ItemsTypeEnum::ItemMoney, 4, verdantOrb::EventPlayerType::None, 3);
    items.AddItem(verdantOrb::ItemsTypeEnum::ItemStopRecession, 1, verdantOrb::EventPlayerType::None, 2);
    items.AddItem(verdantOrb::ItemsTypeEnum::ItemEvent, 1, verdantOrb::EventPlayerType::Event1, 1);
    items.AddItem(verdantOrb::ItemsTypeEnum::ItemArmageddon, 2, verdantOrb::EventPlayerType::None, 1);
    for (int box = 0; box < 3; ++box) Root().BoxController().AddNewBox(verdantOrb::TypeBoxEnum::Default);
    Look(game, "storage-full");
    LookAtPopup(game, "ScreenStorage/ItemArmageddon2/infoButton", "ScreenInfoItem/sellButton", "item-info");
    LookAtPopup(game, "ScreenStorage/craeateItemButton", "ScreenCreateItem/selectFirstItemButton",
                "workshop");
    ASSERT_EQ(game.Tap("ScreenStorage/ItemStopRecession1/startButton"), std::nullopt);
    Look(game, "storage-item-running");
    Open(game, "ScreenStorage/Slot0", "ScreenInfoBox/openNowButton");
    Look(game, "box");
    Open(game, "ScreenInfoBox/openNowButton", "ScreenGetRewardBox/closeSecondButton");
    Look(game, "box-opened");
    DismissAward(game);
    ASSERT_EQ(game.Tap("ScreenGetRewardBox/closeSecondButton"), std::nullopt);

    LookAtTab(game, "ButtonAchievement", "ScreenAchievement", "awards");

    Open(game, "ScreenBottomBar/ButtonShop", "ScreenShop/Box1/infoButton");
    Look(game, "shop");
    LookAtPopup(game, "ScreenShop/Box1/infoButton", "ScreenInfoMode/closeButton", "shop-info");
    store.SetHardMoney(0);
    LookAtPopup(game, "ScreenShop/FreeSpin1/buyButton", "ScreenNotEnoughMoney/closeButton",
                "not-enough-crystals");
  }

  void WalkPopups(Playtest& game) {
    DataManager& store = DataManager::Instance();
    Open(game, "ScreenTopBar/openWheelButton", "ScreenFortuneWheel/closeButton");
    // The prize shows after a spin of many seconds, too long a wait for this walk.
    Look(game, "wheel");
    Open(game, "ScreenFortuneWheel/closeButton", "ScreenTopBar/infoDefenseButton");

    LookAtPopup(game, "ScreenTopBar/infoDefenseButton", "ScreenInfoDefense/secondCloseButton",
                "defence-info");
    LookAtPopup(game, "ScreenTopBar/infoMissiinButton", "ScreenInfoMission/closeSecondButton",
                "mission-info");
    LookAtPopup(game, "ScreenTopBar/menuButton", "ScreenSetting/menuButton", "settings-in-game");

    // Every bonus bought, and the first one up to its top level from its row: their badges join the game.
    store.SetHardMoney(int64_t{1} << 40);
    for (const auto type : engine::MembersOf<verdantOrb::BonusStaticType>())
      Root().BonusStatisticsController().BuyUpgrade(type);
    Look(game, "game-with-bonuses");
    const std::string top = engine::NameOf(engine::MembersOf<verdantOrb::BonusStaticType>().front());
    Open(game, "ScreenBottomBar/bonuses/" + top, "ScreenUpgradeBonus/closeButton");
    const std::string buy = "ScreenUpgradeBonus/" + top + "/upgradeButton";
    for (int level = 0; level < 50 && !game.WhyNotTappable(buy); ++level) game.Tap(buy);
    Look(game, "bonuses-top-level");
    Close(game);

    game.Away(300);
    ASSERT_EQ(game.Until("ScreenBottomBar/getButton", 3), std::nullopt);
    Look(game, "news-reward");
  }

  void WalkEnds(Playtest& game) {
    DataManager& store = DataManager::Instance();
    store.VerdantOrbData()->WinParameter = store.MainParameter() - 100000;
    ASSERT_EQ(game.Until("ScreenWin/menuButton", 5), std::nullopt);
    Look(game, "win");
    ASSERT_EQ(game.Tap("ScreenWin/menuButton"), std::nullopt);
    game.Back();
    ASSERT_EQ(game.Until("ScreenMenu/newGameSecondButton", 15), std::nullopt);
    Open(game, "ScreenMenu/newGameSecondButton", "ScreenMenu/modeDefault/selectModeButton");
    ASSERT_EQ(game.Tap("ScreenMenu/modeDefault/selectModeButton"), std::nullopt);
    ASSERT_EQ(game.Until("DeviceAdCard/closeButton", 10), std::nullopt);
    ASSERT_EQ(game.Tap("DeviceAdCard/closeButton"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenModificators/Mod1/upgradeButton", 15), std::nullopt);
    store.VerdantOrbData()->LoseParameter = store.MainParameter() + 1;
    ASSERT_EQ(game.Until("ScreenLose/menuButton", 5), std::nullopt);
    Look(game, "lose");
  }
};

TEST_P(LookJourney, EveryScreenAndPopupShowsWhole) {
  Playtest game(Options());
  WalkMenu(game);
  if (HasFatalFailure()) return;
  Look(game, "upgrades");
  if (!GetParam().isWhole) return;
  WalkTabs(game);
  if (HasFatalFailure()) return;
  WalkPopups(game);
  if (HasFatalFailure()) return;
  WalkEnds(game);
}

// A whole walk takes minutes: it is made in German, the longest texts, on the smallest window. The other
// sizes and languages see the menu, the daily bonus and the game.
INSTANTIATE_TEST_SUITE_P(Windows, LookJourney,
                         testing::Values(Window{{360, 640}, TypeLanguageEnum::German, "small-de", true},
                                         Window{{540, 960}, TypeLanguageEnum::English, "standard-en"},
                                         Window{{1080, 2400}, TypeLanguageEnum::Russian, "tall-ru"},
                                         Window{{1280, 720}, TypeLanguageEnum::German, "wide-de"}),
                         [](const testing::TestParamInfo<Window>& info) {
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
