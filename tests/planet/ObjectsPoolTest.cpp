/*
 * Tests how an object pool makes copies ahead, hands them out and takes them back, and how two
 * flying reward effects behave. A small counting component stands on the pooled copies and records
 * each activation and deactivation, so the tests can tell a reused copy from a new one. Templates
 * are told apart by identity, which is why the fixture keeps them and passes the same pointers to
 * the pool and to each request. The last two tests use real effects and let time run, since their
 * steps follow a flight and an animation.
 */
#include <gmock/gmock.h>

#include "engine/scene/Animator.h"
#include "engine/ui/Canvas.h"
#include "planet/pool/EffectFly.h"
#include "planet/pool/FlyReward.h"
#include "planet/pool/ObjectsPool.h"
#include "support/EngineTest.h"

namespace {

using verdantOrb::ObjectsPool;
using verdantOrb::PoolTemplate;
using verdantOrb::PoolType;

/// Counts its lives.
class Counted : public engine::Component, public verdantOrb::IPoolObject {
 public:
  void Activate(const PoolTemplate& templateObject) override {
    ++activations;
    // Keeps the template's address, so a test can check which template a borrowed copy was
    // activated with.
    madeFrom = &templateObject;
  }
  void Deactivate() override { ++deactivations; }

  int activations = 0;
  int deactivations = 0;
  const PoolTemplate* madeFrom = nullptr;
};

// Wraps a function that adds a named node under the given parent. With isPooled false the node
// gets no pool component, and the pool then treats it as a plain copy. The name is captured by
// value because the function outlives this call.
std::shared_ptr<const PoolTemplate> Template(std::string name, bool isPooled = true) {
  return std::make_shared<const PoolTemplate>(
      PoolTemplate{name, [name, isPooled](engine::Node& parent) -> engine::Node& {
                     engine::Node& copy = parent.AddChild(name);
                     if (isPooled) copy.Add<Counted>();
                     return copy;
                   }});
}

class ObjectsPoolTest : public testing_support::EngineTest {
 protected:
  // One row of the HitEffect kind with two copies for each of two templates, so four are made
  // ahead. The flag decides what happens when a template's own copies run out: make more, or
  // borrow within the kind.
  ObjectsPool& Pool(bool forcedReuse) {
    return Spawn<ObjectsPool>(
        std::vector<verdantOrb::PoolTypeObjects>{{PoolType::HitEffect, 2, {hit, otherHit}}}, forcedReuse);
  }
  engine::Node* Take(ObjectsPool& pool, const std::shared_ptr<const PoolTemplate>& from) {
    return pool.InstantiateFromPool(from, engine::Vec3(1, 2, 3), engine::kNoRotation, PoolType::HitEffect);
  }

  std::shared_ptr<const PoolTemplate> hit = Template("hit");
  std::shared_ptr<const PoolTemplate> otherHit = Template("otherHit");
};

TEST_F(ObjectsPoolTest, MakesCopiesAheadHiddenAndMakesMoreWhenAllAreTaken) {
  ObjectsPool& pool = Pool(false);
  engine::Node* first = Take(pool, hit);
  EXPECT_EQ(pool.CountMade(), 4u) << "two of each template, made at the first request";
  engine::Node* second = Take(pool, hit);
  engine::Node* third = Take(pool, hit);
  // Both copies of this template are taken, so a fifth is made although two of the other template
  // are still free.
  EXPECT_EQ(pool.CountMade(), 5u);
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_TRUE(third->IsActiveSelf());
  EXPECT_EQ(third->WorldPosition(), engine::Vec3(1, 2, 3));
  auto& counted = *first->Get<Counted>();
  EXPECT_TRUE(counted.IsPooledObject);
  EXPECT_EQ(counted.deactivations, 1) << "given back once after being made ahead";

  // Reads the pool's list anew at each call, so the same helper shows the state before and after a
  // return.
  const auto out = [&pool] {
    std::vector<engine::Node*> nodes;
    for (const ObjectsPool::Taken& taken : pool.TakenObjects()) nodes.push_back(&taken.object);
    return nodes;
  };
  EXPECT_THAT(out(), testing::ElementsAre(first, second, third));

  pool.DestroyFromPool(*third);
  // The second return of the same node must neither upset the list of taken objects nor destroy
  // the copy. It does call Deactivate again.
  pool.DestroyFromPool(*third);
  EXPECT_THAT(out(), testing::ElementsAre(first, second));
  EXPECT_EQ(third->Get<Counted>()->deactivations, 2) << "made when needed, then given back twice";
  EXPECT_FALSE(third->IsActiveSelf());
  EXPECT_EQ(Take(pool, hit), third) << "the copy kept for later is reused";
  EXPECT_EQ(pool.CountMade(), 5u);
}

TEST_F(ObjectsPoolTest, ForcedReuseTakesAFreeCopyOfTheKindOrYieldsNone) {
  ObjectsPool& pool = Pool(true);
  for (int i = 0; i < 2; ++i) ASSERT_NE(Take(pool, hit), nullptr);
  // Both copies of hit are out, so a free otherHit is lent in its place. One more request takes
  // the last free copy, and the fifth yields null with the number made still at 4.
  engine::Node* borrowed = Take(pool, hit);
  ASSERT_NE(borrowed, nullptr);
  EXPECT_EQ(borrowed->name, "otherHit");
  EXPECT_EQ(borrowed->Get<Counted>()->madeFrom, otherHit.get()) << "activated with its own template";
  ASSERT_NE(Take(pool, hit), nullptr);
  EXPECT_EQ(Take(pool, hit), nullptr);
  EXPECT_EQ(pool.CountMade(), 4u);
}

TEST_F(ObjectsPoolTest, WhatThePoolDoesNotKeepIsAPlainCopyOrIsDestroyed) {
  ObjectsPool& pool = Pool(false);
  engine::Node* plain = Take(pool, Template("plain", false));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->WorldPosition(), engine::Vec3(1, 2, 3));
  // The request still caused the four copies of the row to be made, but the plain node is not
  // counted among them. Giving it back destroys it, since there is no place to keep it.
  EXPECT_EQ(pool.CountMade(), 4u);
  pool.DestroyFromPool(*plain);
  EXPECT_TRUE(plain->IsDoomed());

  pool.AddObjectToPoolByType(Template("late"), PoolType::HitEffect);
  // The new template gets the row's two copies at once, 4 + 2 = 6.
  EXPECT_EQ(pool.CountMade(), 6u);
  pool.AddObjectToPoolByType(Template("bullet"), PoolType::Bullet);
  EXPECT_EQ(pool.CountMade(), 6u) << "no row of that kind";
}

TEST_F(ObjectsPoolTest, ACoinPopsFliesToItsTargetLandsAndGoesBack) {
  auto& canvas = Spawn<engine::Canvas>();
  // The pool sits on a widget of the canvas, so its coins are widgets too and their place is a 2D
  // offset: x and y of the requested position, without z.
  auto& pool = canvas.Root()
                   .AddChild<engine::Widget>("objectsPool")
                   .Add<ObjectsPool>(ObjectsPool::RewardFlightRows(), false);
  auto* coin = pool.InstantiateFromPool(verdantOrb::EffectFly::MoneyTemplate(), engine::Vec3(100, 500, 0),
                                        engine::kNoRotation, PoolType::HardMoney);
  ASSERT_NE(coin, nullptr);
  auto& flight = *coin->Get<verdantOrb::EffectFly>();
  flight.flyTarget = engine::Vec2(60, 30);
  int landings = 0;
  flight.onLanded.Connect(flight, [&] { ++landings; });
  auto& widget = dynamic_cast<engine::Widget&>(*coin);
  EXPECT_EQ(widget.offset, engine::Vec2(100, 500));
  RunSeconds(0.3);
  EXPECT_EQ(widget.offset, engine::Vec2(100, 500)) << "it pops where it was earned first";
  RunSeconds(1);
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(widget.offset, flight.flyTarget);
  RunSeconds(0.2);
  EXPECT_FALSE(coin->IsActiveSelf()) << "given back to the pool";
  // Getting the same node back shows that the coin was kept after its flight and not destroyed.
  EXPECT_EQ(pool.InstantiateFromPool(verdantOrb::EffectFly::MoneyTemplate(), engine::Vec3(0),
                                     engine::kNoRotation, PoolType::HardMoney),
            coin);
}

TEST_F(ObjectsPoolTest, ARewardIconTakesItsPictureAtItsAnimationsEvent) {
  engine::AnimationClip clip;
  clip.length = 1;
  // The event lies at 0.5 seconds: the first check comes at about 0.3, before it, and the second
  // at about 0.7, after it. The effect sits on the animator's own node, where the event's name
  // reaches its method.
  clip.events = {{0.5f, "ChangeIcon"}};
  auto& animator = Spawn<engine::Animator>(std::map<std::string, engine::AnimationClip>{{"fly", clip}});
  engine::Material material("FlyMaterial", "glow");
  auto& icon = animator.node.Add<verdantOrb::FlyReward>(material, "icons/crystal.png");
  animator.SetTrigger("fly");
  RunSeconds(0.3);
  EXPECT_FALSE(material.textures.contains(verdantOrb::FlyReward::kMainTexture));
  RunSeconds(0.4);
  EXPECT_EQ(material.textures.at(verdantOrb::FlyReward::kMainTexture), "icons/crystal.png");
  icon.icon = "icons/coin.png";
  // Called directly, without the animation, it puts the present value of icon over the picture
  // already set.
  icon.ChangeIcon();
  EXPECT_EQ(material.textures.at(verdantOrb::FlyReward::kMainTexture), "icons/coin.png");
}

}  // namespace
