// Every screen and popup of the menu and the game, in its empty, locked, running, unaffordable and top-level
// states, with every advertising hint, tip, shop product, prize of the wheel, box, event and item, in each
// language on a phone, a tall and a wide window: none shows a cut text, one shrunk below 13 units, a missing
// glyph, a control too small to tap or one outside the safe area.
#include <gmock/gmock.h>

#include <iostream>
#include <set>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/GameEnums.h"
#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/SituationalTips.h"
#include "economy/shop/ShopCatalog.h"
#include "engine/base/Reflection.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Label.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "planet/view/PlanetEvents.h"
#include "platform/ads/DeviceAds.h"
#include "playtest/Playtest.h"
#include "screens/wheel/ScreenInfoBonus.h"
#include "services/ads/AdmobController.h"
#include "services/ads/RewardedAds.h"

namespace {

using playtest::Playtest;
using verdantOrb::DataManager;
using verdantOrb::TypeLanguageEnum;

using verdantOrb::EventPlayerType;
using verdantOrb::ItemsTypeEnum;
using verdantOrb::RewardInfo;
using verdantOrb::RewardTypeEnum;
using verdantOrb::StepTutorEnum;
using verdantOrb::TypeBoxEnum;

struct Window {
  engine::Vec2 size;
  TypeLanguageEnum language;
  std::string name;
};

void PrintTo(const Window& window, std::ostream* out) { *out << window.name; }

class LookJourney : public journeys::ConsentedDevice, public testing::WithParamInterface<Window> {
 protected:
  /// Lets the screen grow in, then asks for its problems; a shot of it is written where shots are asked for.
  void Look(Playtest& game, const std::string& what, double settle = 0.35) {
    game.Wait(settle);
    ++looked;
    const playtest::State state = game.Inspect();
    EXPECT_THAT(state.problems, testing::IsEmpty())
        << what << " at " << GetParam().name << ", over " << testing::PrintToString(state.screens);
    Shoot(game, GetParam().name + "-" + what + ".png");
  }

  /// Closes what may come up over the game by itself: an award just earned, or an interstitial card.
  static void DismissOverlays(Playtest& game) {
    DismissAward(game, 0.1);
    if (!game.WhyNotTappable("DeviceAdCard/closeButton")) {
      EXPECT_EQ(game.Tap("DeviceAdCard/closeButton"), std::nullopt);
      game.Wait(0.2);
    }
  }

  /// Taps the way to a screen and waits until the widget that shows it can be tapped.
  static void Open(Playtest& game, const std::string& button, const std::string& shown) {
    DismissOverlays(game);
    ASSERT_EQ(game.Tap(button), std::nullopt) << "on the way to " << shown;
    ASSERT_EQ(game.Until(shown, 3), std::nullopt);
  }

  /// Taps a button that opens a popup, and waits until one more screen is shown.
  static void OpenPopup(Playtest& game, const std::string& button) {
    DismissOverlays(game);
    const size_t shown = game.Inspect().screens.size();
    ASSERT_EQ(game.Tap(button), std::nullopt);
    game.Wait(0.2);
    ASSERT_GT(game.Inspect().screens.size(), shown) << button << " opened nothing";
  }

  /// Closes the popup on top with the back key.
  static void Close(Playtest& game) {
    game.Back();
    game.Wait(0.4);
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

  /// Screens and popups looked at so far.
  int looked = 0;

  playtest::Options Options() {
    auto options = Device();
    options.size = GetParam().size;
    return options;
  }

  /// The widgets of the shown screens whose text key is that one, as a label shows it.
  static std::string KeyOf(Playtest& game, const std::string& name) {
    const auto* label = dynamic_cast<const engine::Label*>(game.Find(name));
    return label ? label->Key() : std::string();
  }

  /// Every tip that the screen class shows, each once, closed with the back key as a player may.
  void LookAtTips(Playtest& game, std::string_view screenClass) {
    auto& tips = verdantOrb::SituationalTipsController::Instance();
    for (const verdantOrb::AddSituationalTips& tip : verdantOrb::TipsOf(screenClass)) {
      const std::string step(engine::NameOf(tip.IdSituationalTip));
      ASSERT_TRUE(verdantOrb::ShowStepTip(screenClass, tip.IdSituationalTip, {}, {})) << step;
      ASSERT_EQ(game.Until("tip_id_" + step, 3), std::nullopt) << step;
      // A dialog types its text letter by letter: it is looked at once it is whole.
      const std::string text = verdantOrb::QTools::QLocalizationManager::Instance().GetLocalText(tip.message);
      const double typing =
          tip.tipType == verdantOrb::TipType::Dialog ? 0.02 * static_cast<double>(text.size()) : 0;
      Look(game, "tip-" + step, 0.5 + typing);
      tips.HideForce();
      game.Wait(0.4);
    }
  }

  /// Every hint of the advertising cards, and a rewarded card from its countdown to its reward.
  void LookAtAds(Playtest& game) {
    std::set<std::string> hints;
    for (int shown = 0;
         shown < 3 * verdantOrb::DeviceAds::kHints && hints.size() < verdantOrb::DeviceAds::kHints; ++shown) {
      game.Wait(0.6);  // The next card loads first.
      verdantOrb::AdmobController::Instance()->Show(0);
      ASSERT_EQ(game.Until("DeviceAdCard/closeButton", 2), std::nullopt);
      const std::string hint = KeyOf(game, "DeviceAdCard/hintTitle");
      if (hints.insert(hint).second) Look(game, "ad-" + hint, 0.3);
      ASSERT_EQ(game.Tap("DeviceAdCard/closeButton"), std::nullopt);
    }
    EXPECT_EQ(hints.size(), static_cast<size_t>(verdantOrb::DeviceAds::kHints));
    game.Wait(1);
    verdantOrb::RewardedAds::Instance().ShowRewardedVideo({}, [] {});
    ASSERT_EQ(game.Until("DeviceAdCard/skipButton", 2), std::nullopt);
    Look(game, "ad-rewarded", 0.3);
    ASSERT_EQ(game.Until("DeviceAdCard/collectButton", 7), std::nullopt);
    Look(game, "ad-rewarded-earned", 0.3);
    ASSERT_EQ(game.Tap("DeviceAdCard/collectButton"), std::nullopt);
    game.Wait(0.5);
  }

  /// Each kind of prize the wheel gives, in the popup that hands it over.
  void LookAtPrizes(Playtest& game) {
    const struct {
      RewardInfo prize;
      const char* what;
    } prizes[] = {
        {RewardInfo(RewardTypeEnum::Money, 79999), "coins"},
        {RewardInfo(RewardTypeEnum::Money, 21001), "coins-one"},
        {RewardInfo(RewardTypeEnum::HardMoney, 2), "crystals"},
        {RewardInfo(RewardTypeEnum::HardMoney, 15), "crystals-many"},
        {RewardInfo(RewardTypeEnum::FreeSpins, 1), "spin"},
        {RewardInfo(RewardTypeEnum::FreeSpins, 2), "spins"},
        {RewardInfo(RewardTypeEnum::Item, 1, ItemsTypeEnum::ItemIncreaseEcology, EventPlayerType::None, 3),
         "item"},
        {RewardInfo(RewardTypeEnum::Item, 1, ItemsTypeEnum::ItemEvent, EventPlayerType::Event5, 2),
         "event-item"},
        {RewardInfo(RewardTypeEnum::LootBox, static_cast<int>(TypeBoxEnum::Platinum)), "box"},
    };
    // Looked at, not given: the prizes would fill the slots and the storage.
    const auto kLookOnly = [] {};
    auto& screens = verdantOrb::GUIController::Instance();
    auto* popup = screens.FoundScreen<verdantOrb::ScreenInfoBonus>();
    ASSERT_NE(popup, nullptr);
    for (const auto& [prize, what] : prizes) {
      popup->Init(prize, {}, kLookOnly);
      screens.ShowScreen(*popup, false);
      Look(game, std::string("wheel-prize-") + what);
      Close(game);
    }
    // With every box slot taken, a box prize becomes a free spin.
    while (verdantOrb::BoxController::HasFreeSlot()) Root().BoxController().AddNewBox(TypeBoxEnum::Default);
    popup->Init(RewardInfo(RewardTypeEnum::LootBox, static_cast<int>(TypeBoxEnum::Gold)), {}, kLookOnly);
    screens.ShowScreen(*popup, false);
    Look(game, "wheel-prize-box-without-slot");
    Close(game);
    EmptyBoxSlots();
  }

  static void EmptyBoxSlots() {
    for (int slot = 0; slot < 4; ++slot) {
      DataManager::Instance().RemoveBox(slot);
      Root().BoxController().UpdateBox(slot);
    }
  }

  /// Each tier of box: what it may hold, and what it gave.
  void LookAtBoxes(Playtest& game) {
    EmptyBoxSlots();
    for (const TypeBoxEnum tier :
         {TypeBoxEnum::Default, TypeBoxEnum::Silver, TypeBoxEnum::Gold, TypeBoxEnum::Platinum}) {
      const std::string name(engine::NameOf(tier));
      Root().BoxController().AddNewBox(tier);
      Open(game, "ScreenStorage/Slot0", "ScreenInfoBox/openNowButton");
      Look(game, "box-" + name);
      Open(game, "ScreenInfoBox/openNowButton", "ScreenGetRewardBox/closeSecondButton");
      Look(game, "box-" + name + "-opened");
      DismissAward(game, 0.3);
      ASSERT_EQ(game.Tap("ScreenGetRewardBox/closeSecondButton"), std::nullopt);
      game.Wait(0.5);
    }
  }

  /// One of every item in the storage, and the popup of each.
  void LookAtItems(Playtest& game) {
    auto& items = Root().ItemsController();
    std::vector<std::string> rows;
    for (const ItemsTypeEnum type : engine::MembersOf<ItemsTypeEnum>()) {
      if (type == ItemsTypeEnum::None) continue;
      if (type != ItemsTypeEnum::ItemEvent) {
        items.AddItem(type, 2, EventPlayerType::None, 1);
        rows.push_back(fmt::format("{}2", engine::NameOf(type)));
        continue;
      }
      // Event items differ by their event; a level of their own tells their rows apart.
      int level = 1;
      for (const EventPlayerType event : engine::MembersOf<EventPlayerType>()) {
        if (event == EventPlayerType::None || !items.GetInfoItem(type, event)) continue;
        items.AddItem(type, level, event, 1);
        rows.push_back(fmt::format("{}{}", engine::NameOf(type), level++));
      }
    }
    game.Wait(0.3);
    Look(game, "storage-full");
    for (const std::string& row : rows) {
      LookAtPopup(game, "ScreenStorage/" + row + "/infoButton", "ScreenInfoItem/sellButton", "item-" + row);
    }
  }

  /// The popup of every event, and the events under a block with its ways out.
  void LookAtEvents(Playtest& game) {
    for (const EventPlayerType event : engine::MembersOf<EventPlayerType>()) {
      const std::string row = "ScreenEvents/" + std::string(engine::NameOf(event)) + "/infoButton";
      if (event == EventPlayerType::None || !game.Find(row)) continue;
      OpenPopup(game, row);
      Look(game, "event-" + std::string(engine::NameOf(event)));
      Close(game);
    }
    auto* planet = engine::Scenes().FindFirst<verdantOrb::PlanetEarth3D>();
    ASSERT_NE(planet, nullptr);
    planet->onBlockEvents(15);
    ASSERT_EQ(game.Until("ScreenEvents/unlockDamageAdsButton", 2), std::nullopt);
    Look(game, "events-blocked");
    ASSERT_EQ(game.Tap("ScreenEvents/unlockDamageHardButton"), std::nullopt);
    game.Wait(0.5);
  }

  /// The popup of every product of the shop.
  void LookAtProducts(Playtest& game) {
    for (const auto& row : verdantOrb::ShopCatalog::Instance().Config().purchases) {
      const std::string name(engine::NameOf(row.gameProduct));
      const std::string info = "ScreenShop/" + name + "/infoButton";
      if (!game.Find(info)) continue;
      LookAtPopup(game, info, "ScreenInfoMode/closeButton", "shop-info-" + name);
    }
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
    LookAtTips(game, "ScreenGame");
    if (HasFatalFailure()) return;
    LookAtTips(game, "ScreenTopBar");
    if (HasFatalFailure()) return;

    LookAtTab(game, "ButtonEvents", "ScreenEvents", "events");
    LookAtTips(game, "ScreenEvents");
    if (HasFatalFailure()) return;
    LookAtEvents(game);
    if (HasFatalFailure()) return;

    LookAtTab(game, "ButtonModeDestroyer", "ScreenModeDestroyer", "gun");
    ASSERT_EQ(game.Tap("ScreenModeDestroyer/fireButton"), std::nullopt);
    Look(game, "gun-firing");

    LookAtTab(game, "ButtonStorage", "ScreenStorage", "storage-empty");
    LookAtPopup(game, "ScreenStorage/craeateItemButton", "ScreenCreateItem/selectFirstItemButton",
                "workshop-empty");
    LookAtItems(game);
    if (HasFatalFailure()) return;
    LookAtPopup(game, "ScreenStorage/craeateItemButton", "ScreenCreateItem/selectFirstItemButton",
                "workshop");
    ASSERT_EQ(game.Tap("ScreenStorage/ItemStopRecession2/startButton"), std::nullopt);
    Look(game, "storage-item-running");
    LookAtBoxes(game);
    if (HasFatalFailure()) return;

    LookAtTab(game, "ButtonAchievement", "ScreenAchievement", "awards");

    Open(game, "ScreenBottomBar/ButtonShop", "ScreenShop/Box1/infoButton");
    Look(game, "shop");
    LookAtProducts(game);
    if (HasFatalFailure()) return;
    store.SetHardMoney(0);
    LookAtPopup(game, "ScreenShop/FreeSpin1/buyButton", "ScreenNotEnoughMoney/closeButton",
                "not-enough-crystals");
  }

  void WalkPopups(Playtest& game) {
    DataManager& store = DataManager::Instance();
    Open(game, "ScreenTopBar/openWheelButton", "ScreenFortuneWheel/closeButton");
    Look(game, "wheel");
    // The prize shows after a spin of many seconds, too long a wait for this walk: each kind is shown as the
    // wheel hands it over.
    LookAtPrizes(game);
    if (HasFatalFailure()) return;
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
    LookAtTips(game, "ScreenUpgradeBonus");
    if (HasFatalFailure()) return;
    Close(game);

    LookAtAds(game);
    if (HasFatalFailure()) return;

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
  WalkTabs(game);
  if (HasFatalFailure()) return;
  WalkPopups(game);
  if (HasFatalFailure()) return;
  WalkEnds(game);
  RecordProperty("looked", looked);
  std::cout << GetParam().name << ": " << looked << " screens and popups looked at\n";
}

// One game walks everything in each language on each shape of window: a phone (its canvas is that of every
// 9:16 window, at the fewest pixels), a tall one and a wide one.
INSTANTIATE_TEST_SUITE_P(Windows, LookJourney,
                         testing::Values(Window{{360, 640}, TypeLanguageEnum::English, "small-en"},
                                         Window{{360, 640}, TypeLanguageEnum::Russian, "small-ru"},
                                         Window{{360, 640}, TypeLanguageEnum::German, "small-de"},
                                         Window{{1080, 2400}, TypeLanguageEnum::English, "tall-en"},
                                         Window{{1080, 2400}, TypeLanguageEnum::Russian, "tall-ru"},
                                         Window{{1080, 2400}, TypeLanguageEnum::German, "tall-de"},
                                         Window{{1280, 720}, TypeLanguageEnum::English, "wide-en"},
                                         Window{{1280, 720}, TypeLanguageEnum::Russian, "wide-ru"},
                                         Window{{1280, 720}, TypeLanguageEnum::German, "wide-de"}),
                         [](const testing::TestParamInfo<Window>& info) {
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
