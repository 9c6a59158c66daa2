/*
 * Plays the storage screen of a running game through taps and reads the outcome from the game's
 * controllers and the saved data. The tests put items or boxes in directly through the
 * controllers, wait briefly for the screen to show them, press the row or slot, then compare
 * counts, balances and widget states. Until and Tap return an empty optional on success and a
 * reason otherwise, hence the comparisons with std::nullopt. The controllers and DataManager are
 * reached as singletons, so a Playtest has to be running before they are used.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/screens/GUIController.h"
#include "engine/scene/SceneTree.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "planet/view/Planet3D.h"
#include "playtest/Playtest.h"

namespace {

using playtest::Playtest;
using verdantOrb::DataManager;
using verdantOrb::EventPlayerType;
using verdantOrb::ItemsTypeEnum;
using verdantOrb::TypeBoxEnum;

// The helpers are static and take the Playtest, so that a test can run two games one after the
// other on the same device. An ASSERT that fails inside a helper leaves only that helper, and the
// test goes on to its next line.
class StorageJourney : public journeys::ConsentedDevice {
 protected:
  static void StartWithStorage(Playtest& game) {
    StartDefaultRun(game);
    OpenStorage(game);
  }

  // Expects the bottom bar to come up within 10 seconds, so it also serves right after a run is
  // started or continued. The info button is the sign that the storage screen is there.
  static void OpenStorage(Playtest& game) {
    ASSERT_EQ(game.Until("ScreenBottomBar/ButtonStorage", 10), std::nullopt);
    ASSERT_EQ(game.Tap("ScreenBottomBar/ButtonStorage"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenStorage/infoButton", 2), std::nullopt);
  }

  static verdantOrb::VerdantGame& Game() { return verdantOrb::VerdantGame::Instance(); }
  // Counts only stacks with no player event. An event item is counted under its own event type, so
  // its test calls CountItem itself.
  static int Pieces(ItemsTypeEnum type, int lvl) {
    return Game().ItemsController().CountItem(type, lvl, EventPlayerType::None);
  }
  // Reads None once the box in the slot has been opened. The id must name an existing slot, as the
  // result is dereferenced unchecked.
  static TypeBoxEnum SlotType(int id) { return DataManager::Instance().GetInfoBox(id)->typeBox; }
};

TEST_F(StorageJourney, AMoneyItemPaysAtOnceAndIsUsedUp) {
  Playtest game(Device());
  StartWithStorage(game);
  EXPECT_TRUE(game.Find("ScreenStorage/noContentItems")->IsActiveSelf());
  Game().ItemsController().AddItem(ItemsTypeEnum::ItemMoney, 4, EventPlayerType::None, 1);
  game.Wait(0.2);
  EXPECT_FALSE(game.Find("ScreenStorage/noContentItems")->IsActiveSelf()) << "the list shows again";
  Shoot(game, "storage-row.png");
  EXPECT_EQ(TextOf(game, "ScreenStorage/ItemMoney4/useText"), "Use") << "the row's button says what it does";
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  // Read after the item is added and just before the press, so that the rise can come only from
  // using it. The exact amount is left open; the balance must merely grow.
  const int64_t money = DataManager::Instance().Money();
  ASSERT_EQ(game.Tap("ScreenStorage/ItemMoney4/startButton"), std::nullopt);
  // No wait comes between the press and these two checks: the payment and the removal of the piece
  // must happen within the tap. Only the row is given time to go.
  EXPECT_GT(DataManager::Instance().Money(), money);
  EXPECT_EQ(Pieces(ItemsTypeEnum::ItemMoney, 4), 0);
  game.Wait(0.2);
  EXPECT_FALSE(game.Find("ScreenStorage/ItemMoney4")) << "the row of the used-up stack is gone";
}

TEST_F(StorageJourney, ADurationItemLastsAcrossARestartAndIsUsedUpWhenItEnds) {
  {
    // The inner scope ends the first game before the second is built on the same device, so what
    // the second one knows has come from the saved profile.
    Playtest game(Device());
    StartWithStorage(game);
    Game().ItemsController().AddItem(ItemsTypeEnum::ItemStopRecession, 1, EventPlayerType::None, 1);
    game.Wait(0.2);
    ASSERT_EQ(game.Tap("ScreenStorage/ItemStopRecession1/startButton"), std::nullopt);
    EXPECT_TRUE(Game().VerdantController().StoppingRecession);
    EXPECT_TRUE(DataManager::Instance().GetInfoActivateItem(ItemsTypeEnum::ItemStopRecession, 1));
    EXPECT_TRUE(game.Find("ScreenStorage/ItemStopRecession1/activePanel")->IsActiveSelf());
    EXPECT_FALSE(game.Find("ScreenStorage/ItemStopRecession1/startPanel")->IsActiveSelf());
    // Activation does not take the piece out of the stack; that happens when the effect ends. The
    // count therefore goes 1 here, 1 after the restart and 0 at the end.
    EXPECT_EQ(Pieces(ItemsTypeEnum::ItemStopRecession, 1), 1) << "the piece in force stays in its stack";
    game.Wait(2);  // The profile is written a second after a change.
  }
  Playtest again(Device());
  ASSERT_EQ(again.Until("ScreenMenu/continueButton", 10), std::nullopt);
  ASSERT_EQ(again.Tap("ScreenMenu/continueButton"), std::nullopt);
  ASSERT_EQ(again.Until("DeviceAdCard/closeButton", 10), std::nullopt);
  ASSERT_EQ(again.Tap("DeviceAdCard/closeButton"), std::nullopt);
  ASSERT_EQ(again.Until("ScreenBottomBar/ButtonStorage", 10), std::nullopt);
  EXPECT_TRUE(Game().VerdantController().StoppingRecession) << "the effect is on again";
  EXPECT_EQ(Pieces(ItemsTypeEnum::ItemStopRecession, 1), 1) << "restoring consumed nothing";
  OpenStorage(again);
  EXPECT_TRUE(again.Find("ScreenStorage/ItemStopRecession1/activePanel")->IsActiveSelf());

  // Tapping the planet makes days until the effect has run its length.
  const auto record = DataManager::Instance().GetInfoActivateItem(ItemsTypeEnum::ItemStopRecession, 1);
  ASSERT_TRUE(record);
  // Kept as a plain number, because the record is expected to be gone from the store by the end of
  // the loop.
  const int end = record->EndDayId;
  // Runs until the last day is two past the end: with an end of 10 it still taps on day 11 and
  // stops at 12. The cap of 200 taps makes a day counter that stands still fail the checks below
  // instead of looping for good.
  for (int tap = 0; tap < 200 && DataManager::Instance().LastDay() <= end + 1; ++tap) {
    again.Tap(engine::Vec2(270, 352));
    again.Wait(0.3);
  }
  EXPECT_FALSE(DataManager::Instance().GetInfoActivateItem(ItemsTypeEnum::ItemStopRecession, 1));
  EXPECT_FALSE(Game().VerdantController().StoppingRecession);
  EXPECT_EQ(Pieces(ItemsTypeEnum::ItemStopRecession, 1), 0) << "used up when it ended";
}

TEST_F(StorageJourney, EachKindWithAnEffectPutsItInForceFromItsRow) {
  Playtest game(Device());
  StartWithStorage(game);
  // Pairs an item with a way to read its effect. The effect is a function, not a value, because it
  // is read twice: before the press and after it.
  struct Kind {
    ItemsTypeEnum type;
    std::function<bool()> isInForce;
  };
  verdantOrb::VerdantGame& root = Game();
  const auto* planet = engine::Scenes().FindFirst<verdantOrb::Planet3D>();
  ASSERT_TRUE(planet);
  const std::vector<Kind> kinds = {
      {ItemsTypeEnum::ItemDisableShield, [planet] { return planet->IsBlockShield; }},
      {ItemsTypeEnum::ItemDisableRocket, [planet] { return planet->IsBlockRocket; }},
      {ItemsTypeEnum::ItemIncreaseEcology, [&root] { return root.VerdantController().CountMultiplier > 1; }},
      {ItemsTypeEnum::ItemUnlimitedShoot, [&root] { return root.GunController().IsUnlimitedShoot(); }},
      {ItemsTypeEnum::ItemStopRecession, [&root] { return root.VerdantController().StoppingRecession; }},
  };
  // The items go in before the first press, so each effect is checked to be off while those before
  // it in the list are already on. An item that switched on a later one's effect would fail there.
  for (const Kind& kind : kinds) root.ItemsController().AddItem(kind.type, 1, EventPlayerType::None, 1);
  root.ItemsController().AddItem(ItemsTypeEnum::ItemEvent, 1, EventPlayerType::Event1, 1);
  game.Wait(0.2);
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  for (const Kind& kind : kinds) {
    // A row is named by its item type and level, so level 1 of ItemStopRecession is
    // "ScreenStorage/ItemStopRecession1".
    const std::string row = "ScreenStorage/" + engine::NameOf(kind.type) + "1";
    EXPECT_FALSE(kind.isInForce()) << row;
    ASSERT_EQ(game.Tap(row + "/startButton"), std::nullopt);
    EXPECT_TRUE(kind.isInForce()) << row;
    EXPECT_TRUE(game.Find(row + "/activePanel")->IsActiveSelf()) << row;
    EXPECT_EQ(Pieces(kind.type, 1), 1) << "the piece in force stays until it ends";
  }
  EXPECT_TRUE(game.Find("ScreenTopBar/multiplierDeathTransform")->IsActiveSelf()) << "the growth badge shows";

  // The event item starts its player event at once and is used up.
  ASSERT_EQ(game.Tap("ScreenStorage/ItemEvent1/startButton"), std::nullopt);
  EXPECT_TRUE(root.EventController().IsActiveEvent(EventPlayerType::Event1));
  EXPECT_EQ(root.ItemsController().CountItem(ItemsTypeEnum::ItemEvent, 1, EventPlayerType::Event1), 0);
}

TEST_F(StorageJourney, SellingPaysForThePiecesChosenOnce) {
  Playtest game(Device());
  StartWithStorage(game);
  Game().ItemsController().AddItem(ItemsTypeEnum::ItemArmageddon, 2, EventPlayerType::None, 3);
  game.Wait(0.2);
  ASSERT_EQ(game.Tap("ScreenStorage/ItemArmageddon2/infoButton"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenInfoItem/sellButton", 2), std::nullopt);
  game.Wait(0.5);
  Shoot(game, "item-sell.png");
  EXPECT_EQ(TextOf(game, "ScreenInfoItem/sellText"), "Sell for") << "the sale reads as money coming in";
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  // Takes one piece off the sale: of the three added, two are sold and one stays.
  ASSERT_EQ(game.Tap("ScreenInfoItem/removeItem"), std::nullopt);
  // The 2 passed here is the item's level; the 2 in the sum below is the number of pieces.
  const int unit = Game()
                       .ItemsController()
                       .GetInfoItem(ItemsTypeEnum::ItemArmageddon, EventPlayerType::None)
                       ->SalePrice(2);
  // With a price of zero the balance check below would hold even if nothing were sold.
  ASSERT_GT(unit, 0);
  const int64_t money = DataManager::Instance().Money();
  // The point is worked out before the first press, since the button may be gone by the second.
  // Pressing a point instead of a name lets the second press land where the button was, and its
  // result is ignored.
  const engine::Vec2 sell = game.Find("ScreenInfoItem/sellButton")->ScreenArea().Center();
  game.Tap(sell);
  game.Tap(sell);
  // At a price of 50 the balance must rise by exactly 100; a second sale would add more and leave
  // no piece behind.
  EXPECT_EQ(DataManager::Instance().Money(), money + 2 * unit) << "two pieces sold, once";
  EXPECT_EQ(Pieces(ItemsTypeEnum::ItemArmageddon, 2), 1);
}

TEST_F(StorageJourney, BoxesOpenByWaitingForCrystalsAndForAVideo) {
  Playtest game(Device());
  StartWithStorage(game);
  auto& boxes = Game().BoxController();
  // The three boxes land in slots 0, 1 and 2, and each slot is then opened in a different way.
  ASSERT_TRUE(boxes.AddNewBox(TypeBoxEnum::Default));
  ASSERT_TRUE(boxes.AddNewBox(TypeBoxEnum::Default));
  ASSERT_TRUE(boxes.AddNewBox(TypeBoxEnum::Default));
  game.Wait(0.2);
  Shoot(game, "storage-boxes.png");
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());

  // For crystals, at once.
  DataManager::Instance().AddHardMoney(100);
  ASSERT_EQ(game.Tap("ScreenStorage/Slot0"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenInfoBox/openNowButton", 2), std::nullopt);
  // Read after the 100 crystals are added, so that the later comparison sees only what opening the
  // box cost.
  const int64_t crystals = DataManager::Instance().HardMoney();
  ASSERT_EQ(game.Tap("ScreenInfoBox/openNowButton"), std::nullopt);
  DismissAward(game, 2);
  ASSERT_EQ(game.Until("ScreenGetRewardBox/closeSecondButton", 3), std::nullopt);
  game.Wait(0.5);
  Shoot(game, "box-opened.png");
  EXPECT_LT(DataManager::Instance().HardMoney(), crystals);
  EXPECT_EQ(SlotType(0), TypeBoxEnum::None);
  ASSERT_EQ(game.Tap("ScreenGetRewardBox/closeSecondButton"), std::nullopt);
  game.Wait(1);
  // The award of the first box opened waits until the box's popup has gone.
  DismissAward(game, 2);

  // For a video, an hour sooner: the default box takes half an hour, so it is ready.
  ASSERT_EQ(game.Tap("ScreenStorage/Slot1"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenInfoBox/openFreeButton", 2), std::nullopt);
  ASSERT_EQ(game.Tap("ScreenInfoBox/openFreeButton"), std::nullopt);
  ASSERT_EQ(game.Until("DeviceAdCard/collectButton", 8), std::nullopt);
  ASSERT_EQ(game.Tap("DeviceAdCard/collectButton"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenInfoBox/openButton", 3), std::nullopt);
  ASSERT_EQ(game.Tap("ScreenInfoBox/openButton"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenGetRewardBox/closeSecondButton", 3), std::nullopt);
  EXPECT_EQ(SlotType(1), TypeBoxEnum::None);
  ASSERT_EQ(game.Tap("ScreenGetRewardBox/closeSecondButton"), std::nullopt);
  game.Wait(1);

  // By waiting: the clock set back opens nothing, the time passed does.
  game.Away(-7200);
  game.Wait(0.5);
  EXPECT_EQ(SlotType(2), TypeBoxEnum::Default);
  // Undoes the two hours set back and adds 1900 seconds, which is the box's 1800 and 100 to spare.
  // Without the 7200 the clock would still stand before the moment the box was added.
  game.Away(7200 + 1900);
  game.Wait(0.5);
  EXPECT_TRUE(game.Find("ScreenStorage/Slot2/openTransform")->IsActiveSelf());
  // A box whose time has passed opens straight from its slot, without the ScreenInfoBox step that
  // the other two went through.
  ASSERT_EQ(game.Tap("ScreenStorage/Slot2"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenGetRewardBox/closeSecondButton", 3), std::nullopt);
  EXPECT_EQ(SlotType(2), TypeBoxEnum::None);
}

}  // namespace
