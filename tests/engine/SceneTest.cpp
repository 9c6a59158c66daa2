/*
 * Drives the scene system frame by frame and checks when component hooks fire, what a scene change
 * destroys, what a lookup by type returns and how reparenting treats a pose. The tests change the
 * node tree directly and then let RunFrames carry the change through, so whether an expectation
 * stands before or after that call is part of what it checks.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using SceneTest = testing_support::EngineTest;

class Witness : public Component {
 public:
  explicit Witness(std::vector<std::string>& hooks) : hooks(hooks) {}

 private:
  void OnCreate() override { hooks.push_back("create"); }
  void OnEnable() override { hooks.push_back("enable"); }
  void OnStart() override { hooks.push_back("start"); }
  void OnUpdate() override { hooks.push_back("update"); }
  void OnEndOfFrame() override { hooks.push_back("end"); }
  void OnDisable() override { hooks.push_back("disable"); }
  void OnDestroy() override { hooks.push_back("destroy"); }

  std::vector<std::string>& hooks;
};

// While the parent is inactive only create fires, although the child itself was never switched
// off. Destroying the child and then its parent in one go still lets the current frame finish, so
// one update and one end are recorded, and disable and destroy come once, not twice.
TEST_F(SceneTest, HooksFollowTheActivityOfTheWholeBranch) {
  std::vector<std::string> hooks;
  Node& parent = Scenes().Root().AddChild();
  parent.SetActive(false);
  const Handle<Witness> witness = parent.AddChild().Add<Witness>(hooks);
  RunFrames();
  EXPECT_THAT(hooks, ElementsAre("create"));

  parent.SetActive(true);
  witness->node.Destroy();
  parent.Destroy();
  EXPECT_TRUE(witness);
  RunFrames(2);
  EXPECT_FALSE(witness);
  EXPECT_THAT(hooks, ElementsAre("create", "enable", "start", "update", "end", "disable", "destroy"));
}

TEST_F(SceneTest, ALoadReplacesAllButTheKeptObjects) {
  Handle<Node> kept, dropped;
  std::vector<std::string> loaded;
  Scenes().Register("first", [&](Node& root) {
    dropped = root.AddChild();
    kept = root.AddChild();
    kept->KeepAcrossScenes();
  });
  Scenes().Register("second", [](Node&) {});
  Scenes().onLoaded.Connect(Scenes().Persistent(), [&](const std::string& name) { loaded.push_back(name); });

  Scenes().LoadNext();
  RunFrames();
  Scenes().LoadInBackground("second");
  RunFrames(2);
  // Two frames into a background load the old scene is still alive; the swap comes within the ten
  // frames that follow.
  EXPECT_TRUE(dropped);
  EXPECT_THAT(Scenes().LoadProgress(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
  RunFrames(10);
  EXPECT_THAT(loaded, ElementsAre("first", "second"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

TEST_F(SceneTest, TheOneOfATypeIsFoundAndTwoAreALogicError) {
  class Marker : public Component {};
  EXPECT_EQ(Scenes().FindOnly<Marker>(), nullptr);
  Marker& first = Scenes().Root().AddChild().Add<Marker>();
  RunFrames();
  EXPECT_EQ(Scenes().FindOnly<Marker>(), &first);
  Scenes().Root().AddChild().Add<Marker>();
  RunFrames();
  EXPECT_THROW(Scenes().FindOnly<Marker>(), std::logic_error) << "which of the two was meant cannot be told";
}

TEST_F(SceneTest, ANodeCanKeepItsWorldPoseUnderANewParent) {
  Node& parent = Scenes().Root().AddChild();
  parent.position = {1, 2, 3};
  parent.rotation = FromEuler({30, 60, 0});
  parent.scale = Vec3(2);
  Node& child = Scenes().Root().AddChild();
  child.position = {5, 0, 0};
  child.LookAt({5, 9, 0});

  // The parent's scale is 2, so the child's own scale has to become 0.5 for its world scale to
  // stay 1.
  child.SetParent(parent, true);
  EXPECT_LT(glm::distance(Vec3(child.WorldMatrix()[3]), Vec3(5, 0, 0)), 1e-4);
  EXPECT_LT(glm::distance(child.Forward(), kUp), 1e-4);
  EXPECT_EQ(child.WorldScale(), Vec3(1));
}

}  // namespace
}  // namespace engine
