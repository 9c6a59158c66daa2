/*
 * Exercises the small shared helpers one by one: counters that glide to a target, rounding,
 * shuffling, Base64, the two-key dictionary, the version text and two spinning components. Plain
 * calculations use TEST, while those that need the clock, the random source or a scene use the
 * engine fixture. Expected values for anything timed are worked out from Clock().Delta(), so they
 * hold at whatever frame length the fixture runs.
 */
#include <array>
#include <limits>
#include <map>

#include "core/helpers/ApplicationExt.h"
#include "core/helpers/Base64.h"
#include "core/helpers/BehaviourSize.h"
#include "core/helpers/MathfExt.h"
#include "core/helpers/MultiKeyDictionary.h"
#include "core/helpers/Rotate.h"
#include "core/helpers/SmoothChangers.h"
#include "core/helpers/UtilityQR.h"
#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using HelpersTest = testing_support::EngineTest;

// Collects the value after each update that reports a change, stopping at the first that reports
// none. The count bounds a changer that would otherwise never settle.
template <class Changer>
auto Steps(Changer& changer, int count) {
  std::vector<decltype(changer.CurValue())> shown;
  for (int i = 0; i < count && changer.UpdateValue(); ++i) shown.push_back(changer.CurValue());
  return shown;
}

// Each step is a fifth of the gap, cut to a whole number but at least 1, and a gap of 2 is closed
// at once. From 10 to 0 the first step is 2, the next 8 / 5 = 1, and the last goes from 2 to 0.
// Upward, 100 / 5 gives 20, then 80 / 5 gives 36.
TEST(SmoothChangerTest, WholeCountersStepByAFifthAndSnap) {
  SmoothInt64Changer counter;
  counter.Init(10);
  counter.SetNewValue(0);
  EXPECT_THAT(Steps(counter, 100), ElementsAre(8, 7, 6, 5, 4, 3, 2, 0));
  EXPECT_FALSE(counter.UpdateValue());

  counter.SetNewValue(100);
  EXPECT_THAT(Steps(counter, 5), ElementsAre(20, 36, 48, 58, 66));
}

// The gap here is 2^64 - 1, which a signed 64-bit subtraction cannot hold. Requiring each value to
// exceed the previous one would expose a wrapped step, and the limit of 1000 calls keeps a changer
// that stalls from hanging the test.
TEST(SmoothChangerTest, WholeCountersCrossTheWholeRangeWithoutOverflow) {
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  SmoothInt64Changer counter;
  counter.Init(kLeast);
  counter.SetNewValue(kMost);
  int64_t previous = kLeast;
  int calls = 0;
  while (counter.UpdateValue() && calls++ < 1000) {
    EXPECT_GT(counter.CurValue(), previous);
    previous = counter.CurValue();
  }
  EXPECT_EQ(counter.CurValue(), kMost);
}

// A gap of 15 moves by 1; the 14 left then move by 14 / 15.
TEST(SmoothChangerTest, FloatCountersCloseAFifteenthOfTheGap) {
  SmoothFloatChanger counter;
  counter.SetNewValue(15);
  ASSERT_TRUE(counter.UpdateValue());
  EXPECT_THAT(counter.CurValue(), FloatEq(1));
  ASSERT_TRUE(counter.UpdateValue());
  EXPECT_THAT(counter.CurValue(), FloatEq(1 + 14.0f / 15));
}

TEST_F(HelpersTest, TimedChangersMoveByTheFrameTime) {
  // A frame has to pass first so that Clock().Delta() holds a real frame time.
  RunFrames();
  SmoothFloatChanger counter;
  counter.SetNewValue(60);
  ASSERT_TRUE(counter.UpdateValue(1));
  EXPECT_THAT(counter.CurValue(), FloatEq(60 * Clock().Delta()));

  SmoothTimeDateChanger date;
  const DateTime start = DateTime::FromUnixSeconds(1000);
  date.Init(start);
  date.SetNewValue(start.AddSeconds(-10));
  ASSERT_TRUE(date.UpdateValue());
  EXPECT_DOUBLE_EQ(date.CurValue() - start, -1);  // At least a second.
  // The date already stands at -1, so just half a second remains, less than the smallest step.
  date.SetNewValue(start.AddSeconds(-1.5));
  ASSERT_TRUE(date.UpdateValue());
  EXPECT_DOUBLE_EQ(date.CurValue() - start, -1.5);  // Snapped.
  EXPECT_FALSE(date.UpdateValue());
}

// Ties go to the even multiple: 25 / 10 = 2.5 gives 20 and 35 / 10 = 3.5 gives 40. Ceil and floor
// keep their direction below zero, so -29 rises to -20 and -1 falls to -10. A result too big for
// int stops at its maximum, and a step of 0 gives 0 instead of dividing.
TEST(MathfExtTest, StepsRoundHalvesToEvenAndSaturate) {
  struct Case {
    int (*round)(float, int);
    float value;
    int step;
    int whole;
  };
  const Case cases[] = {
      {MathfExt::RoundBy, 25, 10, 20},   {MathfExt::RoundBy, 35, 10, 40},
      {MathfExt::RoundBy, -25, 10, -20}, {MathfExt::RoundBy, 1e20f, 1, std::numeric_limits<int>::max()},
      {MathfExt::RoundBy, 5, 0, 0},      {MathfExt::CeilBy, 21, 10, 30},
      {MathfExt::CeilBy, -29, 10, -20},  {MathfExt::FloorBy, 29, 10, 20},
      {MathfExt::FloorBy, -1, 10, -10},  {MathfExt::FloorBy, 7.9f, 1, 7},
  };
  for (const auto& [round, value, step, whole] : cases) EXPECT_EQ(round(value, step), whole) << value;
  // For the float forms the second argument is the number of parts in a unit: 1.21 * 10 = 12.1
  // rises to 13 and comes back as 1.3. A huge value is returned as it was.
  EXPECT_FLOAT_EQ(MathfExt::CeilFloatBy(1.21f, 10), 1.3f);
  EXPECT_FLOAT_EQ(MathfExt::RoundFloatBy(0.25f, 10), 0.2f);
  EXPECT_FLOAT_EQ(MathfExt::RoundFloatBy(0.35f, 10), 0.4f);
  EXPECT_FLOAT_EQ(MathfExt::RoundFloatBy(3e30f, 10), 3e30f);
}

TEST_F(HelpersTest, ShuffleGivesEveryOrderAlike) {
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> items{1, 2, 3};
    UtilityQR::Shuffle(items);
    ++orders[items];
  }
  ASSERT_EQ(orders.size(), 6u);
  // Three items have six orders, so 6000 shuffles should give each about 1000. The standard
  // deviation is about 29, which puts the margin of 150 beyond five of them, so a fair shuffle
  // practically never fails here.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 150);

  std::vector<int> none;
  UtilityQR::Shuffle(none);
  std::array<std::string, 1> one{"a"};
  UtilityQR::Shuffle(one);
  EXPECT_EQ(one[0], "a");
}

// The rows cover both padding lengths and none, text outside ASCII, and the two alphabet
// characters + and /. Line breaks inside the encoded text are passed over when decoding.
TEST(Base64Test, EncodesAndDecodesTheStandardForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"foobar", "Zm9vYmFy"},
      {"Привет", "0J/RgNC40LLQtdGC"},
      {"\xff?>", "/z8+"},
  };
  for (const auto& [text, base64] : cases) {
    EXPECT_EQ(Base64::Encode(text), base64);
    EXPECT_EQ(Base64::Decode(base64), text);
  }
  EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy\n"), "foobar");
}

// The rejected forms are a length that is not a multiple of four, a foreign character, misplaced
// or excess padding, and data after padding.
TEST(Base64Test, TextThatIsNotBase64DecodesToNothing) {
  for (const char* bad : {"Zm9", "Zm9v!", "Z===", "====", "=Zm9", "Zm=v", "Zg==Zm9v"}) {
    EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
  }
  // The explicit length keeps the zero byte in the view; a plain C string would end before it and
  // decode well.
  EXPECT_EQ(Base64::Decode(std::string_view("Zm9v\0", 5)), std::nullopt);
}

TEST(MultiKeyDictionaryTest, TheIndexerMakesTheInnerDictionary) {
  MultiKeyDictionary<std::string, int, float> table;
  EXPECT_FALSE(table.ContainsKey("a", 1));
  table["a"][1] = 2.5f;
  EXPECT_TRUE(table.ContainsKey("a", 1));
  EXPECT_FALSE(table.ContainsKey("a", 2));
  // Indexing creates the inner dictionary even when just looking, so "b" now exists but holds
  // nothing; ContainsKey still answers by both keys.
  EXPECT_TRUE(table["b"].empty());
  EXPECT_FALSE(table.ContainsKey("b", 1));
}

TEST_F(HelpersTest, VersionIsMarkedInADebugBuild) {
  host.version = "1.2.3";
  EXPECT_EQ(ApplicationExt::version(), "1.2.3");
  host.isDebugBuild = true;
  EXPECT_EQ(ApplicationExt::version(), "test_1.2.3");
}

// The turn is added to the vertical Euler angle, leaving the 30 and 50 degrees of the other two as
// they were. The absolute dot product is compared because a quaternion and its negative are the
// same rotation.
TEST_F(HelpersTest, RotateTurnsTheKeptVerticalAngle) {
  Node& spinner = Scenes().Root().AddChild();
  const Vec3 start{30, 40, 50};
  spinner.rotation = FromEuler(start);
  spinner.Add<Rotate>();
  RunFrames(3);

  const float turned = 3 * Rotate::kDegreesPerSecond * Clock().Delta();
  const Quat expected = FromEuler(start + Vec3(0, turned, 0));
  EXPECT_NEAR(std::abs(glm::dot(spinner.rotation, expected)), 1, 1e-5);
}

// Tilting by 90 degrees first separates the node's own up from the world's. The expected turn is
// multiplied on the right, which applies it about the node's own axis; on the left it would be
// about the world's.
TEST_F(HelpersTest, BehaviourSizeTilesTheMainPictureAndTurnsBackwardsAboutItsOwnUp) {
  Node& spinner = Scenes().Root().AddChild();
  spinner.rotation = FromEuler(Vec3(90, 0, 0));
  auto& shown = spinner.Add<engine::MeshRenderer>(engine::MeshShape::Sphere, engine::Material("M", "planet"));
  auto& behaviour = spinner.Add<BehaviourSize>();
  behaviour.behaviourSize = 3;
  RunFrames(30);

  EXPECT_EQ(shown.materials.front().mainTextureScale, Vec2(3, 3));
  const float turned = -30 * behaviour.behaviourSpeed * Clock().Delta();
  const Quat expected = FromEuler(Vec3(90, 0, 0)) * engine::Turn(turned, engine::kUp);
  EXPECT_NEAR(std::abs(glm::dot(spinner.rotation, expected)), 1, 1e-5);
}

}  // namespace
}  // namespace verdantOrb
