// The planet's satellites and shield bubble.
#include <gmock/gmock.h>

#include "core/data/DataManager.h"
#include "planet/view/Planet3D.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

// The members are set up before the constructor body, so the planet is spawned before the profile
// is initialised. One frame then runs before each test body.
class PlanetDefencesTest : public testing_support::EngineTest {
 protected:
  PlanetDefencesTest() {
    store.Init("MainProfile", false, DefaultProfile(), "EN");
    RunFrames(1);
  }

  // Counts the satellites whose own node is active. The list also holds hidden ones, so its size
  // says nothing of how many are on screen.
  int Shown() const {
    return static_cast<int>(std::ranges::count_if(
        planet.SatelliteList(), [](const SatelliteObject* s) { return s->node.IsActiveSelf(); }));
  }

  DataManager& store = DataManager::Instance();
  Planet3D& planet = Planet3D::Spawn(engine::Scenes().Root(), PlanetLook{});
};

TEST_F(PlanetDefencesTest, SatellitesAreReusedAndOnlyTheMissingOnesAreMade) {
  std::vector<StepTutorEnum> tips;
  planet.onTipWanted.Connect(planet, [&](StepTutorEnum step) { tips.push_back(step); });
  planet.CreateSatellite(2);
  // A copy of the pointers, kept to prove by identity that the same objects come back later.
  const std::vector<SatelliteObject*> firstTwo = planet.SatelliteList();
  planet.CreateSatellite(0);
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(planet.SatelliteList().size(), 2u) << "hidden, kept for reuse";
  planet.CreateSatellite(3);
  ASSERT_EQ(planet.SatelliteList().size(), 3u);
  EXPECT_EQ(planet.SatelliteList()[0], firstTwo[0]);
  EXPECT_EQ(planet.SatelliteList()[1], firstTwo[1]);
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(planet.countSatellite, 3);
  // Three calls so far, with 2, 0 and 3: a call that shows satellites asks once, however many it
  // shows, and a call with 0 asks for nothing.
  EXPECT_THAT(tips, testing::ElementsAre(StepTutorEnum::Step7, StepTutorEnum::Step7));
  store.SetCompletedTutor(StepTutorEnum::Step7);
  planet.CreateSatellite(1);
  EXPECT_EQ(tips.size(), 2u) << "a completed step is not asked for again";
}

TEST_F(PlanetDefencesTest, ShownSatellitesOrbitAndHiddenOnesStayPut) {
  planet.CreateSatellite(2);
  // Hidden through its node, so it keeps its place in the list and has to be passed over when the
  // others orbit.
  planet.SatelliteList()[1]->node.SetActive(false);
  const engine::Quat moving = planet.SatelliteList()[0]->node.rotation;
  const engine::Quat still = planet.SatelliteList()[1]->node.rotation;
  RunSeconds(1);
  EXPECT_NE(planet.SatelliteList()[0]->node.rotation, moving);
  EXPECT_EQ(planet.SatelliteList()[1]->node.rotation, still);
}

TEST_F(PlanetDefencesTest, TheBubbleRisesAndFallsInAFifthOfASecond) {
  planet.StartShield();
  // Longer than the 0.2 s animation, so the checks see its end state.
  RunSeconds(0.3);
  EXPECT_TRUE(planet.shieldTransform.IsActiveSelf());
  EXPECT_EQ(planet.shieldTransform.scale, planet.needShieldSize);
  EXPECT_TRUE(planet.IsActiveShield());
  planet.StopShield();
  RunSeconds(0.3);
  EXPECT_FALSE(planet.shieldTransform.IsActiveSelf());
  EXPECT_EQ(planet.shieldTransform.scale, engine::Vec3(0));
}

TEST_F(PlanetDefencesTest, AnItemBlockTakesTheShieldDownAndKeepsItDownUntilTheStageRaisesItAgain) {
  planet.StartShield();
  RunSeconds(0.3);
  // The block lowers a raised shield by itself, with no StopShield call, and also refuses later
  // StartShield calls while it lasts.
  planet.BlockShield(true);
  RunSeconds(0.3);
  EXPECT_FALSE(planet.isShield);
  EXPECT_FALSE(planet.shieldTransform.IsActiveSelf());
  planet.StartShield();
  EXPECT_FALSE(planet.isShield) << "blocked";
  planet.BlockShield(false);
  EXPECT_FALSE(planet.isShield) << "lifting the block raises nothing";
  planet.StartShield();
  EXPECT_TRUE(planet.IsActiveShield());
}

TEST_F(PlanetDefencesTest, PlantProtectionAsksForItsTipOnlyWhenItIsSwitchedOn) {
  std::vector<StepTutorEnum> tips;
  planet.onTipWanted.Connect(planet, [&](StepTutorEnum step) { tips.push_back(step); });
  planet.ActivatePlantProtection();
  // The second call finds protection already on, so Step9 is in the list once, not twice.
  planet.ActivatePlantProtection();
  EXPECT_TRUE(planet.isPlantProtectionActivity);
  planet.DeactivatePlantProtection();
  EXPECT_FALSE(planet.isPlantProtectionActivity);
  EXPECT_THAT(tips, testing::ElementsAre(StepTutorEnum::Step9));
}

}  // namespace
}  // namespace verdantOrb
