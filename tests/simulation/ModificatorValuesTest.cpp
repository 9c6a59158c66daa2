/*
 * Checks the rules that turn a modificator's level into a value or a price, and a day's figures
 * into a yes or no. They are called with plain arguments, so no engine or profile is started. The
 * tables hold the edge cases: the lowest levels, halves, overflow and equality.
 */
#include <gmock/gmock.h>

#include "simulation/modificators/Modificators.h"
#include "simulation/modificators/ModificatorsController.h"

namespace verdantOrb {
namespace {

TEST(ModificatorValues, StepsGrowByTheirFactorRoundedUpToHundredths) {
  const float expected[] = {1, 1, 1.61f, 2.35f, 3.24f, 4.31f};
  for (int level = 0; level <= 5; ++level) {
    // Levels 0 and 1 both give the base of 1; the steps after that are 0.61, 0.74, 0.89 and 1.07.
    EXPECT_FLOAT_EQ(ModificatorValue(1, 0.5f, level, ModificatorsController::kGrowthStepKoef),
                    expected[level])
        << "level " << level;
  }
}

TEST(ModificatorValues, PricesRoundHalvesToEvenAndSaturate) {
  struct Case {
    int64_t base;
    int level;
    float koef;
    int64_t cost;
  };
  // The factor applies level - 1 times: level 1 costs the base, and 400 × 1.55 × 1.55 = 961. 52.5
  // goes down to 52 and 37.5 up to 38, both to the even side. The last product exceeds int64_t and
  // stops at its maximum.
  const Case cases[] = {{35, 2, 1.5f, 52},
                        {25, 2, 1.5f, 38},
                        {400, 1, 1.55f, 400},
                        {400, 3, 1.55f, 961},
                        {2'000'000'000, 40, 10, INT64_MAX}};
  for (const auto& c : cases)
    EXPECT_EQ(ModificatorCost(c.base, c.level, c.koef), c.cost) << c.base << " " << c.level;
}

TEST(ModificatorValues, ConditionsCompareTheDaysGrowthAndDecline) {
  DayInfoParameters day;
  day.GrowthParameter = 10;
  day.RecessionParameter = 10;
  auto condition = [](TypeChangeEnum change, float percent) {
    return ConditionsGrowthDecline{ParameterType::Growth, ParameterType::Decline, change, percent, 2};
  };
  // With both at 10, `Add` at 0 % fails because it needs a real excess, while `Set` holds on
  // equality.
  EXPECT_FALSE(ConditionHolds(condition(TypeChangeEnum::Add, 0), day));
  EXPECT_TRUE(ConditionHolds(condition(TypeChangeEnum::Set, 0), day));
  day.RecessionParameter = 3;  // Growth is 233 % above decline.
  EXPECT_TRUE(ConditionHolds(condition(TypeChangeEnum::Add, 200), day));
  EXPECT_FALSE(ConditionHolds(condition(TypeChangeEnum::Add, 250), day));
  EXPECT_FALSE(ConditionHolds(condition(TypeChangeEnum::Set, 0), day));
  // Decline is 70 % below growth: `Remove` with decline first.
  const ConditionsGrowthDecline below{ParameterType::Decline, ParameterType::Growth, TypeChangeEnum::Remove,
                                      60, 2};
  // The difference is taken relative to the second parameter: (10 - 3) / 10 = 70 %, past the 60
  // asked for.
  EXPECT_TRUE(ConditionHolds(below, day));
}

}  // namespace
}  // namespace verdantOrb
