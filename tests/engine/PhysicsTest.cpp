/*
 * Checks contacts, casts, particle emitters and animation clips by running the engine for set
 * times. Solid places boxes without a body, and Toucher records whom its node is told of, so the
 * contact tests can compare both who touched and how often. The emitter test counts sparks and its
 * stop signal, while the clip test calls Advance itself to choose how far each step goes.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "engine/scene/Animator.h"
#include "support/EngineTest.h"

namespace {

using engine::Collider;
using engine::ColliderShape;
using engine::Contact;
using engine::Node;
using engine::RigidBody;
using engine::Vec3;

/// Counts the contacts its node is told of.
struct Toucher : engine::Component {
  // Each call adds an entry, so a contact told twice shows as a second element and fails
  // ElementsAre.
  void OnContact(const Contact& contact) override { touched.push_back(&contact.OtherNode()); }
  std::vector<Node*> touched;
};

class PhysicsTest : public testing_support::EngineTest {
 protected:
  // The size is half the box: Vec3(0.5f) fills one unit each way. The node gets no RigidBody, and
  // so counts as a thing that never moves.
  Node& Solid(Vec3 at, Vec3 halfSize, bool isTrigger = false) {
    Node& node = engine::Scenes().Root().AddChild("solid");
    node.position = at;
    node.Add<Collider>(ColliderShape::Box, halfSize, isTrigger);
    return node;
  }

  engine::PhysicsWorld& world = Spawn<engine::PhysicsWorld>();
};

TEST_F(PhysicsTest, AFastBodyAtTwentyFramesASecondTouchesAThinTargetOnce) {
  Node& target = Solid(Vec3(5, 0, 0), Vec3(0.02f, 1, 1));
  auto& seen = target.Add<Toucher>();
  Node& bullet = engine::Scenes().Root().AddChild("bullet");
  bullet.Add<Collider>(ColliderShape::Sphere, Vec3(0.05f));
  auto& body = bullet.Add<RigidBody>();
  // With this off, velocity moves the body. The rover in the next test keeps the default and is
  // placed by hand.
  body.isKinematic = false;
  body.velocity = Vec3(60, 0, 0);  // Three units a frame: it is never inside the target at a frame.
  auto& told = bullet.Add<Toucher>();
  // The bullet steps from 3 to 6, while the target spans only 4.98 to 5.02. The contact must
  // therefore come from the path between frames, and the later frames must not repeat it.
  for (int i = 0; i < 10; ++i) host.RunFrame(*runningEngine, 0.05);
  EXPECT_THAT(told.touched, testing::ElementsAre(&target));
  EXPECT_THAT(seen.touched, testing::ElementsAre(&bullet));
}

TEST_F(PhysicsTest, ASlowBodyPassingThroughATriggerIsToldOnceAndAStillPairNever) {
  Node& zone = Solid(Vec3(2, 0, 0), Vec3(0.5f), true);
  Node& wall = Solid(Vec3(2, 3, 0), Vec3(0.5f));
  auto& zoneTold = zone.Add<Toucher>();
  auto& wallTold = wall.Add<Toucher>();
  Solid(Vec3(2, 3, 0), Vec3(0.5f), true);  // Two things that never move do not touch.
  Node& rover = engine::Scenes().Root().AddChild("rover");
  rover.Add<Collider>(ColliderShape::Sphere, Vec3(0.1f));
  rover.Add<RigidBody>();
  // The rover goes from 0 to 4 in steps of 0.1. With its radius it overlaps the zone from about
  // 1.4 to 2.6, many frames in a row, yet one contact is expected.
  for (int i = 0; i <= 40; ++i) {
    rover.position = Vec3(0.1f * static_cast<float>(i), 0, 0);
    RunFrames(1);
  }
  EXPECT_THAT(zoneTold.touched, testing::ElementsAre(&rover));
  EXPECT_THAT(wallTold.touched, testing::IsEmpty());
}

TEST_F(PhysicsTest, CastsPassThroughTriggersAndMeetTheNearestSolid) {
  // This trigger spans z 2 to 4 and lies in front of the solids, so a cast that stopped at
  // triggers would report it.
  Solid(Vec3(0, 0, 3), Vec3(1), true);
  Node& near = Solid(Vec3(0, 0, 6), Vec3(0.5f));
  Solid(Vec3(0, 0, 9), Vec3(0.5f));
  RunFrames(1);
  const auto ray = world.RayCast(Vec3(0), Vec3(0, 0, 1), 150);
  ASSERT_TRUE(ray);
  EXPECT_EQ(&ray->collider->node, &near);
  // The near face of the box at 6 with half size 0.5 lies at 5.5.
  EXPECT_NEAR(ray->distance, 5.5f, 1e-3f);
  // The cast box spans x 0.4 to 1 and the solid reaches 0.5, so they meet although the line at x
  // 0.7 passes beside it.
  const auto box = world.BoxCast(Vec3(0.7f, 0, 0), Vec3(0.3f), engine::kNoRotation, Vec3(0, 0, 1), 150);
  ASSERT_TRUE(box) << "a box meets what a ray beside it would miss";
  EXPECT_EQ(&box->collider->node, &near);
  EXPECT_FALSE(world.RayCast(Vec3(0), Vec3(0, 0, 1), 2)) << "out of reach";
}

TEST_F(PhysicsTest, AnEmitterKeepsItsRoomAndTellsWhenItsLastSparkHasDied) {
  engine::ParticleLook look;
  look.capacity = 8;
  look.rate = 1000;
  look.burst = 20;
  look.duration = 0.5f;
  look.lifeMin = look.lifeMax = 0.25f;
  auto& sparks = Spawn<engine::ParticleEmitter>(look);
  int stopped = 0;
  sparks.onStopped.Connect(sparks, [&] { ++stopped; });
  sparks.Play();
  EXPECT_EQ(sparks.CountAlive(), 8) << "a burst beyond the room is cut";
  RunSeconds(0.4);
  // The first sparks died at 0.25, but at 1000 a second the room has been filled again, still to
  // no more than 8.
  EXPECT_EQ(sparks.Sparks().size(), 8u);
  EXPECT_TRUE(sparks.IsEmitting());
  RunSeconds(0.2);
  EXPECT_FALSE(sparks.IsEmitting());
  // At 0.6 emission is over, but a spark born just before 0.5 lives until almost 0.75. The signal
  // waits for it.
  EXPECT_EQ(stopped, 0);
  RunSeconds(0.3);
  EXPECT_FALSE(sparks.IsAlive());
  EXPECT_EQ(stopped, 1);
}

TEST_F(PhysicsTest, AClipMovesItsPartsAndRaisesEachEventOnceAlsoWhenAFrameStepsOverThem) {
  Node& model = engine::Scenes().Root().AddChild("model");
  Node& barrel = model.AddChild("barrel");
  engine::AnimationClip clip;
  clip.length = 1;
  clip.tracks = {
      {"barrel", {{0, Vec3(0), std::nullopt, std::nullopt}, {1, Vec3(0, 0, 2), std::nullopt, std::nullopt}}}};
  clip.events = {{0.1f, "Open"}, {0.2f, "Close"}, {0.9f, "Ready"}};
  auto& animator =
      model.Add<engine::Animator>(std::map<std::string, engine::AnimationClip>{{"IsShoot", clip}});
  std::vector<std::string> heard;
  animator.onEvent.Connect(animator, [&](const std::string& name) { heard.push_back(name); });
  animator.SetTrigger("IsShoot");
  // One step passes both 0.1 and 0.2, so both events must be raised, in order of time. Half of the
  // clip puts the barrel halfway, at 1.
  animator.Advance(0.5f);
  EXPECT_THAT(heard, testing::ElementsAre("Open", "Close"));
  EXPECT_FLOAT_EQ(barrel.position.z, 1);
  // Runs far past the clip's length of 1: the part stays at its last key, and Open and Close are
  // not raised again.
  animator.Advance(2);
  EXPECT_THAT(heard, testing::ElementsAre("Open", "Close", "Ready"));
  EXPECT_FLOAT_EQ(barrel.position.z, 2);
  EXPECT_FALSE(animator.IsPlaying());
  // A trigger without a clip of that name is ignored and starts nothing.
  animator.SetTrigger("Unknown");
  EXPECT_FALSE(animator.IsPlaying());
}

}  // namespace
