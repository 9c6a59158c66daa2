/*
 * Plays the workshop from the storage screen to the finished item, with taps for the player's part
 * and direct calls to the item and money stores to set up and check the amounts. Each test starts
 * a game on its own consented device, opens the workshop with two money items in storage, fills
 * the slots and then pays with crystals or a video. The helpers reach the running game through its
 * singletons, so they may be called only while a Playtest is alive.
 */
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"
#include "journeys/ConsentedDevice.h"
#include "playtest/Playtest.h"
#include "screens/storage/ItemChooseCreate.h"
#include "screens/storage/ScreenCreateItem.h"

namespace {

using playtest::Playtest;
using testing::Contains;
using testing::Not;
using verdantOrb::DataManager;
using verdantOrb::EventPlayerType;
using verdantOrb::ItemsTypeEnum;

// The helpers that use ASSERT return void, as the macro demands. A failed ASSERT leaves just the
// helper, and the test itself goes on from there.
class CraftingJourney : public journeys::ConsentedDevice {
 protected:
  /// A run with two money items of level 1, which the first recipe makes into a level-2 stop of the decline,
  /// and the workshop open.
  static void OpenWorkshop(Playtest& game) {
    StartDefaultRun(game);
    // The arguments after the type are the level, the event kind and the number of pieces. One
    // piece goes into each slot, so two are exactly enough for one craft.
    Items().AddItem(ItemsTypeEnum::ItemMoney, 1, EventPlayerType::None, 2);
    game.Wait(0.5);
    ASSERT_EQ(game.Tap("ScreenBottomBar/ButtonStorage"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenStorage/craeateItemButton", 2), std::nullopt);
    ASSERT_EQ(game.Tap("ScreenStorage/craeateItemButton"), std::nullopt);
    ASSERT_EQ(game.Until("ScreenCreateItem/selectFirstItemButton", 2), std::nullopt);
    game.Wait(0.5);
  }

  static verdantOrb::ItemsController& Items() {
    return verdantOrb::VerdantGame::Instance().ItemsController();
  }
  // The result is dereferenced unchecked, so call this only once the workshop screen exists, as it
  // does after OpenWorkshop.
  static verdantOrb::ScreenCreateItem& Workshop() {
    return *verdantOrb::GUIController::Instance().FoundScreen<verdantOrb::ScreenCreateItem>();
  }

  /// Opens a slot's chooser and picks its first tile.
  static void Choose(Playtest& game, bool isFirst, int expectedPieces) {
    ASSERT_EQ(game.Tap(isFirst ? "ScreenCreateItem/selectFirstItemButton"
                               : "ScreenCreateItem/selectSecondItemButton"),
              std::nullopt);
    // The single tile stands for the whole stack. Its count leaves out a piece already lying in
    // the other slot: with two money items the first chooser shows 2 and the second shows 1.
    ASSERT_EQ(Workshop().ChooseItems().size(), 1u);
    EXPECT_EQ(Workshop().ChooseItems()[0]->Candidate().count, expectedPieces);
    game.Wait(0.1);
    // A tile's name is made of its type, its level and its place in the list, so ItemMoney1_0 is
    // the level-1 money item on the first tile. This helper therefore fits only a chooser that
    // opens with that stack.
    ASSERT_EQ(game.Tap("ScreenCreateItem/ItemMoney1_0/select"), std::nullopt);
  }

  static int Pieces(ItemsTypeEnum type, int lvl) {
    return Items().CountItem(type, lvl, EventPlayerType::None);
  }
};

TEST_F(CraftingJourney, TwoItemsAreCraftedForCrystalsOnceAndTheResultIsShownAndStored) {
  Playtest game(Device());
  OpenWorkshop(game);
  EXPECT_EQ(game.Inspect().gameState, "Pause");
  // Find also answers with a widget that is switched off, which is why the button's own active
  // state is asked for.
  EXPECT_FALSE(game.Find("ScreenCreateItem/createHardButton")->IsActiveSelf()) << "no recipe yet";
  // The same slot's chooser opened twice closes.
  ASSERT_EQ(game.Tap("ScreenCreateItem/selectFirstItemButton"), std::nullopt);
  EXPECT_TRUE(Workshop().IsChooserOpen(true));
  ASSERT_EQ(game.Tap("ScreenCreateItem/selectFirstItemButton"), std::nullopt);
  EXPECT_FALSE(Workshop().IsChooserOpen(true));

  Choose(game, true, 2);
  Choose(game, false, 1);
  ASSERT_EQ(game.Until("ScreenCreateItem/createHardButton", 1), std::nullopt);
  EXPECT_TRUE(game.Find("ScreenCreateItem/createAdsButton")->IsActiveSelf());
  Shoot(game, "workshop.png");
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());

  // The craft costs 5 crystals. With 10 more in hand a second payment would not fail for want of
  // money, so the balance below really shows that the second tap was not charged.
  DataManager::Instance().AddHardMoney(10);
  const int64_t crystals = DataManager::Instance().HardMoney();
  // The point is taken before the first tap, because the button may be gone after it. Tapping a
  // point instead of a name lets the second tap land in the same place whatever is there by then,
  // as a quick double tap would.
  const engine::Vec2 craft = game.Find("ScreenCreateItem/createHardButton")->ScreenArea().Center();
  game.Tap(craft);
  game.Tap(craft);
  EXPECT_EQ(DataManager::Instance().HardMoney(), crystals - 5) << "paid once";
  EXPECT_EQ(Pieces(ItemsTypeEnum::ItemMoney, 1), 0);
  EXPECT_EQ(Pieces(ItemsTypeEnum::ItemStopRecession, 2), 1) << "made once";
  // The first craft may earn an award whose popup covers the workshop. The helper waits up to two
  // seconds and goes on quietly if none comes.
  DismissAward(game, 2);
  ASSERT_EQ(game.Until("ScreenCreateItem/closeSecondButton", 2), std::nullopt);
  game.Wait(0.5);
  Shoot(game, "workshop-done.png");
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());

  ASSERT_EQ(game.Tap("ScreenCreateItem/closeSecondButton"), std::nullopt);
  game.Wait(1);
  EXPECT_THAT(game.Inspect().screens, Not(Contains("ScreenCreateItem")));
  // The storage screen lies under the workshop and must list the new item without being opened
  // again; its tile is named by type and level.
  EXPECT_TRUE(game.Find("ScreenStorage/ItemStopRecession2"));
}

TEST_F(CraftingJourney, TooFewCrystalsOpenTheOfferAndKeepTheSlotsAndAVideoCraftsInstead) {
  Playtest game(Device());
  OpenWorkshop(game);
  Choose(game, true, 2);
  Choose(game, false, 1);
  DataManager& store = DataManager::Instance();
  // The whole balance is spent first, so that the 2 crystals added next are all there is, whatever
  // a fresh profile starts with. That is 3 short of the price of 5.
  ASSERT_TRUE(store.SpendHardMoney(store.HardMoney()));
  store.AddHardMoney(2);
  ASSERT_EQ(game.Tap("ScreenCreateItem/createHardButton"), std::nullopt);
  ASSERT_EQ(game.Until("ScreenNotEnoughMoney/closeButton", 2), std::nullopt);
  EXPECT_EQ(store.HardMoney(), 2);
  // The refused payment must leave both pieces in storage. The slots have to stay filled as well,
  // since the video button is tapped below without choosing again.
  EXPECT_EQ(Pieces(ItemsTypeEnum::ItemMoney, 1), 2);
  ASSERT_EQ(game.Tap("ScreenNotEnoughMoney/closeButton"), std::nullopt);
  game.Wait(1);
  EXPECT_THAT(game.Inspect().screens, Contains("ScreenCreateItem")) << "the workshop stays open";

  ASSERT_EQ(game.Tap("ScreenCreateItem/createAdsButton"), std::nullopt);
  // The collect button appears only after the video has run for a while, hence the longer limit of
  // 8 seconds.
  ASSERT_EQ(game.Until("DeviceAdCard/collectButton", 8), std::nullopt);
  ASSERT_EQ(game.Tap("DeviceAdCard/collectButton"), std::nullopt);
  DismissAward(game, 2);
  ASSERT_EQ(game.Until("ScreenCreateItem/closeSecondButton", 2), std::nullopt);
  EXPECT_EQ(store.HardMoney(), 2) << "the video paid";
  EXPECT_EQ(Pieces(ItemsTypeEnum::ItemStopRecession, 2), 1);
  EXPECT_EQ(Pieces(ItemsTypeEnum::ItemMoney, 1), 0);
}

TEST_F(CraftingJourney, AChooserOfManyRowsScrollsToEveryTile) {
  Playtest game(Device());
  OpenWorkshop(game);
  // Nine stacks that the first slot takes: three rows of tiles, more than the chooser shows at once.
  for (int lvl = 2; lvl <= 5; ++lvl) Items().AddItem(ItemsTypeEnum::ItemMoney, lvl, EventPlayerType::None, 1);
  // Together with the level-1 money stack from OpenWorkshop this makes five money stacks and four
  // of the other type. Their tiles are numbered from 0, so the last one ends in 4_8: level 4,
  // ninth place.
  for (int lvl = 1; lvl <= 4; ++lvl)
    Items().AddItem(ItemsTypeEnum::ItemArmageddon, lvl, EventPlayerType::None, 1);
  ASSERT_EQ(game.Tap("ScreenCreateItem/selectFirstItemButton"), std::nullopt);
  ASSERT_EQ(Workshop().ChooseItems().size(), 9u);
  game.Wait(0.5);
  Shoot(game, "workshop-chooser.png");
  const engine::Rect list = game.Find("ScreenCreateItem/choosePanel")->ScreenArea();
  const std::string last = "ScreenCreateItem/ItemArmageddon4_8/select";
  // The tile exists even while it is scrolled out of the list, so finding it does not mean that
  // the player can see it.
  ASSERT_NE(game.Find(last), nullptr);
  EXPECT_GT(game.Find(last)->ScreenArea().min.y, list.max.y) << "the last row starts below the list's edge";
  // A swipe up, started on a tile's icon, brings the last row into the list, where a tap picks it.
  game.Drag(list.Center() + engine::Vec2(0, 80), list.Center() - engine::Vec2(0, 240));
  game.Wait(1);
  Shoot(game, "workshop-chooser-scrolled.png");
  // The area is read again because the scroll has moved the tile. One unit of slack on either edge
  // allows for rounding where the list comes to rest.
  const engine::Rect tile = game.Find(last)->ScreenArea();
  EXPECT_GE(tile.min.y, list.min.y - 1);
  EXPECT_LE(tile.max.y, list.max.y + 1);
  game.Tap(tile.Center());
  EXPECT_FALSE(Workshop().IsChooserOpen(true)) << "the tile was picked";
  EXPECT_FALSE(game.Find("ScreenCreateItem/choosePanel")->IsActiveSelf());
}

TEST_F(CraftingJourney, AChooserWithNothingToOfferSaysSoInWords) {
  Playtest game(Device());
  OpenWorkshop(game);
  // One of the two pieces is taken away, so the first slot uses up the whole stack.
  Items().RemoveItem(ItemsTypeEnum::ItemMoney, 1, EventPlayerType::None, 1);
  Choose(game, true, 1);
  // The one piece is in the first slot: the second has nothing left to choose.
  ASSERT_EQ(game.Tap("ScreenCreateItem/selectSecondItemButton"), std::nullopt);
  EXPECT_TRUE(Workshop().ChooseItems().empty());
  game.Wait(0.5);
  EXPECT_EQ(TextOf(game, "ScreenCreateItem/emptyText"), "Nothing in storage fits this slot");
  Shoot(game, "workshop-chooser-empty.png");
  EXPECT_THAT(game.Inspect().problems, testing::IsEmpty());
  // The word goes with the chooser.
  ASSERT_EQ(game.Tap("ScreenCreateItem/selectSecondItemButton"), std::nullopt);
  EXPECT_EQ(TextOf(game, "ScreenCreateItem/emptyText"), "<ScreenCreateItem/emptyText is not shown>");
}

}  // namespace
