/*
 * Checks that Instance finds or makes the one object of its type, that a second one in the scene
 * makes it throw, and that IsAwake reports on the object without making it.
 */
#include "core/helpers/Singleton.h"

#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using SingletonTest = testing_support::EngineTest;

class Lonely : public Singleton<Lonely> {};

TEST_F(SingletonTest, InstanceMakesANamedObjectOnceAndIsAwakeFollowsIt) {
  EXPECT_FALSE(Lonely::IsAwake());
  Lonely& made = Lonely::Instance();
  EXPECT_EQ(made.node.name, FullTypeName(typeid(Lonely)));
  EXPECT_EQ(&Lonely::Instance(), &made);
  EXPECT_TRUE(Lonely::IsAwake());

  made.node.Destroy();
  // Frames run before the check, so IsAwake need not turn false within the call to Destroy itself.
  RunFrames();
  EXPECT_FALSE(Lonely::IsAwake());
}

TEST_F(SingletonTest, TwoInTheSceneAreAnError) {
  Spawn<Lonely>();
  Spawn<Lonely>();
  EXPECT_THAT([] { Lonely::Instance(); },
              ThrowsMessage<std::logic_error>(HasSubstr("Too many (2) prefab singletons of type: Lonely")));
}

}  // namespace
}  // namespace verdantOrb
