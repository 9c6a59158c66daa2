/*
 * Puts the items and crafting controllers through short scenarios and reads the outcome back from
 * item counts and the profile store. A piece enters with AddItem and is spent by activation or by
 * a craft, while game days advance by hand. The fixture's small configs make rewards and durations
 * easy to work out. CraftingTest adds a single recipe to that setup.
 */
#include "economy/EconomyFixture.h"
#include "economy/crafting/ItemsCreatorController.h"

namespace verdantOrb::testing_economy {
namespace {

class ItemsTest : public EconomyFixture {};

TEST_F(ItemsTest, TheItemLevelGrowsEveryFiveHundredDaysUpToTen) {
  // The level is the day divided by 500, cut to a whole number, plus one: day 499 gives 1 and day
  // 500 gives 2. Day 10000 would give 21 but stops at 10.
  const std::pair<int, int> cases[] = {{0, 1}, {499, 1}, {500, 2}, {4500, 10}, {10000, 10}};
  for (const auto& [day, level] : cases) {
    store.LastDayInfo()->id = day;
    EXPECT_EQ(items.CurrentLvlItem(), level) << day;
  }
}

TEST_F(ItemsTest, AMoneyItemGrantsItsRowAndIsConsumedOnce) {
  store.SetMoney(0);
  items.AddItem(ItemsTypeEnum::ItemMoney, 4, EventPlayerType::None, 1);
  EXPECT_TRUE(items.ActivateItem(ItemsTypeEnum::ItemMoney, EventPlayerType::None, 4));
  EXPECT_EQ(store.Money(), 4000);
  EXPECT_EQ(items.CountItem(ItemsTypeEnum::ItemMoney, 4, EventPlayerType::None), 0);
  // A second press finds no piece and grants nothing.
  EXPECT_FALSE(items.ActivateItem(ItemsTypeEnum::ItemMoney, EventPlayerType::None, 4));
  EXPECT_EQ(store.Money(), 4000);
}

TEST_F(ItemsTest, ADurationItemLastsItsDaysAndEndsOnTheDayAfter) {
  store.LastDayInfo()->id = 10;
  items.AddItem(ItemsTypeEnum::ItemStopRecession, 1, EventPlayerType::None, 2);
  ASSERT_TRUE(items.ActivateItem(ItemsTypeEnum::ItemStopRecession, EventPlayerType::None, 1));
  // A second piece is in stock, so this refusal comes from the effect already being in force, not
  // from a shortage.
  EXPECT_FALSE(items.ActivateItem(ItemsTypeEnum::ItemStopRecession, EventPlayerType::None, 1));
  // Started on day 10 with a length of 3, the effect covers days 11, 12 and 13 and is gone on day
  // 14.
  for (int day = 11; day <= 13; ++day) {
    NextDay();
    EXPECT_TRUE(items.IsActivate(ItemsTypeEnum::ItemStopRecession, 1)) << day;
  }
  NextDay();
  EXPECT_FALSE(items.IsActivate(ItemsTypeEnum::ItemStopRecession, 1));
  EXPECT_EQ(items.CountItem(ItemsTypeEnum::ItemStopRecession, 1, EventPlayerType::None), 1);
}

TEST_F(ItemsTest, RestoringAnEffectInForceNeitherRecordsNorConsumesAgain) {
  items.AddItem(ItemsTypeEnum::ItemStopRecession, 2, EventPlayerType::None, 1);
  ASSERT_TRUE(items.ActivateItem(ItemsTypeEnum::ItemStopRecession, EventPlayerType::None, 2));
  // A second controller over the same store plays the part of a restart: it knows the effect
  // through the saved record alone.
  auto& again = Spawn<ItemsController>();
  again.SetTargets(ecology, rewards);
  again.Init(SmallItems(), {});
  again.RestoreActivateItem();
  EXPECT_EQ(store.VerdantOrbData()->ItemActivated.size(), 1u);
  // One piece was added and one is still counted, so a lasting item stays in stock while its
  // effect runs.
  EXPECT_EQ(again.CountItem(ItemsTypeEnum::ItemStopRecession, 2, EventPlayerType::None), 1);
  EXPECT_EQ(again.ActiveItems().size(), 1u);
}

TEST_F(ItemsTest, PlainItemsAndItemsWithoutAnAssetAreNeverStarted) {
  items.AddItem(ItemsTypeEnum::ItemArmageddon, 1, EventPlayerType::None, 1);
  // The fixture has no config for this type, so adding it leaves the count at 0.
  items.AddItem(ItemsTypeEnum::ItemEvent, 1, EventPlayerType::Event1, 1);
  EXPECT_FALSE(items.ActivateItem(ItemsTypeEnum::ItemArmageddon, EventPlayerType::None, 1));
  EXPECT_EQ(items.CountItem(ItemsTypeEnum::ItemArmageddon, 1, EventPlayerType::None), 1);
  EXPECT_EQ(items.CountItem(ItemsTypeEnum::ItemEvent, 1, EventPlayerType::Event1), 0);
}

class CraftingTest : public EconomyFixture {
 protected:
  CraftingTest() {
    ItemsCreateConfig recipes;
    InfoCreateItem recipe;
    recipe.firstItem = ItemsTypeEnum::ItemMoney;
    recipe.secondItem = ItemsTypeEnum::ItemArmageddon;
    recipe.finalItem = ItemsTypeEnum::ItemStopRecession;
    recipe.hardCost = 5;
    recipes.infoCreateItems = {recipe};
    items.Init(SmallItems(), recipes);
  }
  // Initialised before the constructor body runs, so the reference is taken before the recipe is
  // loaded; Init has to keep it valid.
  ItemsCreatorController& crafting = items.CreateController();
};

TEST_F(CraftingTest, TheResultLevelFollowsTheSumOfTheInputs) {
  // These cases fit three quarters of the sum, rounded up and capped at 10: 7 gives 5.25 and so 6,
  // while 14 gives 10.5 and stays at 10.
  const std::pair<int, int> cases[] = {{2, 2}, {3, 3}, {5, 4}, {7, 6}, {8, 6}, {10, 8}, {13, 10}, {14, 10}};
  for (const auto& [sum, level] : cases)
    EXPECT_EQ(ItemsCreatorController::ResultLevel(sum / 2, sum - sum / 2), level);
}

TEST_F(CraftingTest, ARecipeIsFoundEitherWayAndCraftsOnceForItsPrice) {
  items.AddItem(ItemsTypeEnum::ItemMoney, 3, EventPlayerType::None, 5);
  items.AddItem(ItemsTypeEnum::ItemArmageddon, 4, EventPlayerType::None, 5);
  store.SetHardMoney(12);
  crafting.SetItem(true, ItemsTypeEnum::ItemArmageddon, EventPlayerType::None, 4);
  ASSERT_NE(crafting.SetItem(false, ItemsTypeEnum::ItemMoney, EventPlayerType::None, 3), nullptr);
  std::optional<ItemInfoSave> made;
  EXPECT_EQ(crafting.CreateItemForHardMoney(&made), ItemsCreatorController::CreateResult::Created);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->lvl, 6);
  // The press while the popup fades out neither pays nor crafts.
  EXPECT_EQ(crafting.CreateItemForHardMoney(), ItemsCreatorController::CreateResult::NoRecipe);
  // 12 less the price of 5; a second payment would leave 2.
  EXPECT_EQ(store.HardMoney(), 7);
  EXPECT_EQ(items.CountItem(ItemsTypeEnum::ItemStopRecession, 6, EventPlayerType::None), 1);
  EXPECT_EQ(items.CountItem(ItemsTypeEnum::ItemMoney, 3, EventPlayerType::None), 4);
}

TEST_F(CraftingTest, NothingIsPaidWhenAnInputIsGone) {
  items.AddItem(ItemsTypeEnum::ItemMoney, 1, EventPlayerType::None, 1);
  store.SetHardMoney(12);
  crafting.SetItem(true, ItemsTypeEnum::ItemMoney, EventPlayerType::None, 1);
  // The slot takes an item that is not in stock, so the shortage must be caught when crafting,
  // before the price is taken.
  crafting.SetItem(false, ItemsTypeEnum::ItemArmageddon, EventPlayerType::None, 1);
  EXPECT_EQ(crafting.CreateItemForHardMoney(), ItemsCreatorController::CreateResult::MissingItems);
  EXPECT_EQ(store.HardMoney(), 12);
}

TEST_F(CraftingTest, CandidatesLeaveOutHighLevelsAndPiecesInUse) {
  items.AddItem(ItemsTypeEnum::ItemMoney, 2, EventPlayerType::None, 2);
  items.AddItem(ItemsTypeEnum::ItemMoney, 8, EventPlayerType::None, 3);
  items.AddItem(ItemsTypeEnum::ItemStopRecession, 1, EventPlayerType::None, 1);
  // Level 8 is left out as too high, and the stop-recession item is no input of the recipe.
  EXPECT_EQ(crafting.ShowCanUseItem(true).size(), 1u);
  crafting.SetItem(true, ItemsTypeEnum::ItemMoney, EventPlayerType::None, 2);
  const auto offered = crafting.ShowCanUseItem(true);
  ASSERT_EQ(offered.size(), 1u);
  // Two are held and one already sits in the slot.
  EXPECT_EQ(offered[0].count, 1);
  EXPECT_TRUE(crafting.ShowCanUseItem(false).empty());  // money pairs only with the plain item
}

}  // namespace
}  // namespace verdantOrb::testing_economy
