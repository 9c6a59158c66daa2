// The six layer statistics of the day step, each counted by the achievements on the day its test holds. In
// the shipping modes the restriction's bands keep the air, the clouds and the ground above 0, so only this
// test reaches a dirty sky and a dirty ground.
#include <gmock/gmock.h>

#include <array>

#include "RulesFixture.h"
#include "services/achievements/AchievementsController.h"
#include "simulation/ecology/VerdantController.h"

namespace verdantOrb::testing_rules {
namespace {

class LayerStatisticsTest : public RulesFixture {
 protected:
  LayerStatisticsTest() {
    StartRun();
    model.Init(mode);  // no modificators: no growth, no decline, so no layer changes by itself
  }

  /// How much each of the six statistics grows over one day of those layers.
  std::vector<int> CountedOver(InfoLayer layers) {
    std::vector<int> before;
    for (const StatisticValues statistic : kLayers) before.push_back(statistics.Value(statistic));
    *store.LastDayInfo()->InfoLayerPlanet = layers;
    model.GenerateDay();
    std::vector<int> grown;
    for (std::size_t i = 0; i < kLayers.size(); ++i)
      grown.push_back(statistics.Value(kLayers[i]) - before[i]);
    return grown;
  }

  static constexpr std::array kLayers = {StatisticValues::ClearSky,    StatisticValues::ClearWater,
                                         StatisticValues::ClearGround, StatisticValues::DirtySky,
                                         StatisticValues::DirtyWater,  StatisticValues::DirtyGround};
  VerdantController& model = Spawn<VerdantController>();
  AchievementsController& statistics = AchievementsController::Instance();
};

TEST_F(LayerStatisticsTest, AClearPlanetCountsTheThreeClearStatistics) {
  // InfoLayer(ground, water, air, clouds)
  EXPECT_THAT(CountedOver(InfoLayer(1, 0, 1, 1)), testing::ElementsAre(1, 1, 1, 0, 0, 0));
}

TEST_F(LayerStatisticsTest, ADirtyPlanetCountsTheThreeDirtyStatistics) {
  EXPECT_THAT(CountedOver(InfoLayer(0, 1, 0, 0)), testing::ElementsAre(0, 0, 0, 1, 1, 1));
}

TEST_F(LayerStatisticsTest, TheSkyNeedsBothAirAndClouds) {
  EXPECT_THAT(CountedOver(InfoLayer(0.5f, 0.5f, 1, 0.5f)), testing::ElementsAre(0, 0, 0, 0, 0, 0));
  EXPECT_THAT(CountedOver(InfoLayer(0.5f, 0.5f, 0, 0.5f)), testing::ElementsAre(0, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace verdantOrb::testing_rules
