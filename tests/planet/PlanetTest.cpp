/*
 * Checks how a planet turns its layers into material values, spins, and answers presses and taps,
 * and how the planet configuration falls back to its Earth row. A layer update clamps the shared
 * record at once, then moves the material towards it over two seconds, so the tests run simulated
 * time before they read the end values. Pointer handlers are called directly and act without a
 * frame. The configuration tests need no planet and parse short JSON texts beside the shipped
 * file.
 */
#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "planet/view/Planet3D.h"
#include "planet/view/PlanetEvents.h"
#include "planet/view/PlanetsConfig.h"
#include "simulation/events/EventConfigs.h"
#include "support/EngineTest.h"

namespace {

using verdantOrb::InfoLayer;
using verdantOrb::Planet3D;

class PlanetTest : public testing_support::EngineTest {
 protected:
  Planet3D& planet = Planet3D::Spawn(engine::Scenes().Root(), verdantOrb::PlanetLook{});
  // Bound once to the instance the planet has at the start; a test that calls CreateNewMaterials
  // must read newMaterialPlanet instead. It also needs planet to be declared above it.
  engine::Material& material = *planet.newMaterialPlanet;
};

TEST_F(PlanetTest, LayersAreClampedInTheRecordAndReachedByTheMaterialInTwoSeconds) {
  // Ground 1.4 is cut to 1 and air -0.3 to 0. The clearness figures are twice the layer, so water
  // 0.25 ends at 0.5 and ground 1 at 2, while the last value, 0.5, places the cloud colour halfway
  // between bad and default.
  auto layers = verdantOrb::MakeLive<InfoLayer>(1.4f, 0.25f, -0.3f, 0.5f);
  planet.SetLayerPlanet(layers);
  EXPECT_EQ(layers->LayerGround, 1) << "the saved record is clamped too";
  EXPECT_EQ(layers->LayerAir, 0);
  RunSeconds(1);
  EXPECT_GT(material.Float("Water_Clearness"), 0);
  EXPECT_LT(material.Float("Water_Clearness"), 0.5f);
  RunSeconds(1.1);
  EXPECT_FLOAT_EQ(material.Float("Earth_Clearness"), 2);
  EXPECT_FLOAT_EQ(material.Float("Water_Clearness"), 0.5f);
  EXPECT_FLOAT_EQ(material.Float("Air_Clearness"), 0);
  const engine::Color halfway = glm::mix(planet.badColor, planet.defaultColor, 0.5f);
  EXPECT_EQ(material.Colour("Cloud_Color"), halfway);
  EXPECT_EQ(planet.currentColor, halfway);
}

TEST_F(PlanetTest, ANewLayerUpdateCutsTheRunningOneShort) {
  planet.SetLayerPlanet(verdantOrb::MakeLive<InfoLayer>(0, 1, 0, 0));
  RunSeconds(1);
  // The first update was heading for earth 0 and water 2; the end values must be the second one's
  // alone.
  planet.SetLayerPlanet(verdantOrb::MakeLive<InfoLayer>(1, 0, 1, 1));
  RunSeconds(2.1);
  EXPECT_FLOAT_EQ(material.Float("Earth_Clearness"), 2);
  EXPECT_FLOAT_EQ(material.Float("Water_Clearness"), 0);
}

TEST_F(PlanetTest, WithoutItsMaterialInstanceTheLayersAreKeptButNotShown) {
  // The planet finds its material by name, so after the rename it gets no instance.
  planet.planetMeshRenderer.materials.front().name = "Other";
  planet.CreateNewMaterials();
  EXPECT_EQ(planet.newMaterialPlanet, nullptr);
  auto layers = verdantOrb::MakeLive<InfoLayer>(2, 0, 1, 1);
  planet.SetLayerPlanet(layers);
  EXPECT_EQ(planet.currentLayerPlanet, layers);
  EXPECT_EQ(layers->LayerGround, 1);
}

TEST_F(PlanetTest, SpinsByItsSpeedAndIsPushedWhilePressed) {
  const engine::Quat start = planet.planet.rotation;
  RunSeconds(10);
  // The turn from start to now as one angle, which can match the speed only while ten seconds make
  // less than a full turn.
  const float turned = glm::degrees(glm::angle(glm::inverse(start) * planet.planet.rotation));
  EXPECT_NEAR(turned, 10 * planet.speedRotate, 0.5f);
  planet.OnPointerDown({});
  EXPECT_EQ(planet.planet.position, planet.clickPos);
  planet.OnPointerUp({});
  EXPECT_EQ(planet.planet.position, engine::Vec3(0));
}

TEST_F(PlanetTest, ATapMakesADayOutsideTheMainMenuOnly) {
  int days = 0;
  planet.onDayClick.Connect(planet, [&] { ++days; });
  auto& game = verdantOrb::GameManager::Instance();
  game.CurrentStateGame = verdantOrb::StateGameEnum::MainMenu;
  planet.OnPointerClick({});
  EXPECT_EQ(days, 0);
  game.CurrentStateGame = verdantOrb::StateGameEnum::Game;
  planet.OnPointerClick({});
  EXPECT_EQ(days, 1);
}

TEST_F(PlanetTest, APlanetOfAnotherKindShowsItsLayersButNoPlayerEvent) {
  verdantOrb::DataManager::Instance().Init("MainProfile", false, verdantOrb::DefaultProfile(), "EN");
  RunFrames(1);
  auto& mars =
      engine::Scenes().Root().AddChild("mars").Add<verdantOrb::PlanetMars3D>(verdantOrb::PlanetLook{});
  engine::Material& surface = *mars.newMaterialPlanet;
  // The starting value is kept for comparison, so the check does not depend on which number hides
  // the event.
  const float hidden = surface.Float("Event1_Effect");
  EXPECT_FALSE(mars.IsInit());
  mars.Init(verdantOrb::MakeLive<InfoLayer>(0.5f, 0, 1, 1));
  EXPECT_TRUE(mars.IsInit());
  mars.EnableEvent(verdantOrb::EventPlayerType::Event1, verdantOrb::EventLevel{});
  RunSeconds(2.1);
  EXPECT_FLOAT_EQ(surface.Float("Earth_Clearness"), 1);
  EXPECT_EQ(surface.Float("Event1_Effect"), hidden);
  // The Earth shows the same event.
  planet.EnableEvent(verdantOrb::EventPlayerType::Event1, verdantOrb::EventLevel{});
  RunSeconds(2.1);
  EXPECT_FLOAT_EQ(material.Float("Event1_Effect"), 1);
}

class PlanetsConfigTest : public testing_support::EngineTest {};

TEST_F(PlanetsConfigTest, RequiresAnEarthRowAndFallsBackToIt) {
  EXPECT_NO_THROW(verdantOrb::PlanetsConfig::Shared()) << "the shipped file";
  const auto config = engine::ParseConfig<verdantOrb::PlanetsConfig>(
      R"({"Planets": [{"namePlanet": "Earth", "ModeInfoConfigs": ["Default"]}],
          "placements": {"menu": {}, "game": {"radius": 100}, "loading": {}}})",
      "planets.json");
  EXPECT_EQ(config.Find(verdantOrb::NamePlanet::None).namePlanet, verdantOrb::NamePlanet::Earth);
  // An unknown placement name gets the game placement, hence the radius of 100.
  EXPECT_EQ(config.PlacementOf("elsewhere").radius, 100);
  // A mode the planet's row does not have plays the Earth row's Default.
  EXPECT_EQ(config.ModeOf(verdantOrb::NamePlanet::Earth, verdantOrb::ModeGame::Default),
            verdantOrb::ModeGame::Default);
  EXPECT_EQ(config.ModeOf(verdantOrb::NamePlanet::None, verdantOrb::ModeGame::RedBook),
            verdantOrb::ModeGame::Default);
  const auto shipped = verdantOrb::PlanetsConfig::Shared();
  EXPECT_EQ(shipped->ModeOf(verdantOrb::NamePlanet::Earth, verdantOrb::ModeGame::GodMode),
            verdantOrb::ModeGame::GodMode);
  // Without an Earth row there is nothing to fall back to, so parsing itself fails.
  EXPECT_THAT(
      [] { (void)engine::ParseConfig<verdantOrb::PlanetsConfig>(R"({"Planets": []})", "planets.json"); },
      testing::ThrowsMessage<engine::ResourceError>(testing::HasSubstr("Earth row")));
}

}  // namespace
