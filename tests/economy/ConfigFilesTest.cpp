/*
 * Loads the configuration files of the game's economy and checks that they obey their own rules,
 * then feeds broken ones to the same parser and checks the refusal. Parsing reports a broken rule
 * by throwing ResourceError, whose text should help the person editing the file. Recipes get a
 * separate step, ValidateRecipes, because they must agree with the item configuration as well.
 */
#include <gmock/gmock.h>

#include "economy/boxes/BoxConfig.h"
#include "economy/crafting/ItemsCreateConfig.h"
#include "economy/dailybonus/DailyBonusConfig.h"
#include "economy/items/ItemConfigs.h"
#include "economy/shop/PurchaseConfig.h"
#include "economy/wheel/LuckyWheelConfig.h"
#include "engine/files/Resources.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

class ConfigFilesTest : public testing_support::EngineTest {};

TEST_F(ConfigFilesTest, TheGamesFilesKeepTheirRules) {
  const auto items = engine::LoadConfig<ItemsMainConfig>(kItemsConfigFile);
  const auto recipes = engine::LoadConfig<ItemsCreateConfig>(kRecipesConfigFile);
  // Throws when a recipe breaks a rule, which fails the test. The items are therefore loaded first
  // and passed along.
  ValidateRecipes(recipes, items, engine::ConfigRules(kRecipesConfigFile));
  EXPECT_EQ(engine::LoadConfig<LuckyWheelConfig>(kWheelConfigFile).WHEELPARTSCOUNT, 8);
  EXPECT_EQ(engine::LoadConfig<BoxInfoConfig>(kBoxesConfigFile).BoxInfos.size(), 4u);
  EXPECT_EQ(engine::LoadConfig<DailyBonusConfig>(kDailyBonusConfigFile).DailyBonusInfos.size(), 7u);
  EXPECT_EQ(engine::LoadConfig<PurchaseConfig>(kShopConfigFile).purchases.size(), 6u);
  // Every kind a box or the wheel can drop has a recipe.
  for (const auto& config : items.ItemsConfigs) {
    // An item counts as used when it is one of the two inputs of a recipe; being the result of one
    // is not enough.
    const bool used = std::ranges::any_of(recipes.infoCreateItems, [&](const InfoCreateItem& recipe) {
      return recipe.firstItem == config->type || recipe.secondItem == config->type;
    });
    EXPECT_TRUE(used) << engine::NameOf(config->type);
  }
}

// Returns the message of the refusal, or an empty string when the text was accepted. A file that
// is wrongly accepted thus fails the HasSubstr checks below.
template <class T>
std::string Refusal(std::string_view text) {
  try {
    engine::ParseConfig<T>(text, "test.json");
  } catch (const engine::ResourceError& error) {
    return error.what();
  }
  return "";
}

TEST_F(ConfigFilesTest, BrokenFilesAreRefusedWithTheFileAndTheReason) {
  using ::testing::HasSubstr;
  EXPECT_THAT(Refusal<PurchaseConfig>(R"({"purchases": [], "saleProduct": []})"), HasSubstr("sale rotation"));
  EXPECT_THAT(Refusal<ItemsMainConfig>(R"({"CHANGE_LVL_ITEMS": 0})"), HasSubstr("CHANGE_LVL_ITEMS"));
  EXPECT_THAT(Refusal<ItemsMainConfig>(R"({"ItemsConfigs": [{"type": "ItemMoney", "ItemLevels": [{}]}]})"),
              HasSubstr("level table"));
  // Expects the file name in the message instead of a reason, which shows that the name given to
  // ParseConfig reaches the reader.
  EXPECT_THAT(
      Refusal<BoxInfoConfig>(
          R"({"BoxInfos": [{"type": "Gold", "rewards": [{"rewardType": "Money", "countReward": 9}]}]})"),
      HasSubstr("test.json"));
  // The wheel declares eight sectors but has a single reward row, and the two numbers must agree.
  EXPECT_THAT(
      Refusal<LuckyWheelConfig>(
          R"({"WHEELPARTSCOUNT": 8, "LuckyWheelRewards": [{"rewardType": "Money", "countReward": 1}]})"),
      HasSubstr("one reward row per sector"));
  EXPECT_THAT(Refusal<DailyBonusConfig>(R"({"DailyBonusInfos": []})"), HasSubstr("seven"));
  ItemsMainConfig items;
  ItemsCreateConfig recipes;
  // Built in code and not parsed, because this check runs on two finished configurations. The item
  // side is left at its defaults here.
  recipes.infoCreateItems.push_back({ItemsTypeEnum::ItemMoney, EventPlayerType::None,
                                     ItemsTypeEnum::ItemMoney, EventPlayerType::None,
                                     ItemsTypeEnum::ItemMoney, EventPlayerType::None, 0, false});
  EXPECT_THROW(ValidateRecipes(recipes, items, engine::ConfigRules("recipes.json")), engine::ResourceError);
}

}  // namespace
}  // namespace verdantOrb
