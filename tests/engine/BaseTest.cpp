/*
 * Checks the engine's rounding, random range, listener list and signal, with the stress on limits
 * and on listeners that change or die midway.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/base/Random.h"
#include "engine/base/Signal.h"

namespace engine {
namespace {

TEST(RoundingTest, HalvesGoToEvenAndExtremesSaturate) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const std::pair<double, int> cases[] = {
      {0.5, 0}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {NAN, 0}, {3e9, kMost}, {-INFINITY, -kMost - 1}};
  for (const auto& [value, whole] : cases) EXPECT_EQ(RoundToInt(value), whole) << value;
  EXPECT_EQ(RoundToLong(1e19), std::numeric_limits<int64_t>::max());
}

TEST(RandomTest, WholeDrawsExcludeTheUpperBound) {
  Random random(7);
  std::set<int> seen;
  // Seed 7 repeats the same draws on each run, and 200 of them suffice to hit all four values.
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(random.Range(4, 4), 4);
}

struct Ear : Listener {
  void Hear() {
    ++heard;
    if (reaction) reaction();
  }
  int heard = 0;
  Action reaction;
};

TEST(ListenerListTest, ListenersMayJoinLeaveAndDieWhileBeingTold) {
  ListenerList<Ear> list;
  Ear first, leaver, joiner;
  auto dying = std::make_unique<Ear>();
  // The first ear is added twice but must hear each Tell once.
  for (Ear* ear : {&first, &first, &leaver, dying.get()}) list.Add(*ear);
  first.reaction = [&] {
    list.Remove(leaver);
    // Told from the next round on, hence one hearing in two. The leaver and the dying ear have not
    // had their turn yet and must be skipped.
    list.Add(joiner);
    dying.reset();
  };

  list.Tell(&Ear::Hear);
  list.Tell(&Ear::Hear);
  EXPECT_EQ(first.heard, 2);
  EXPECT_EQ(leaver.heard, 0);
  EXPECT_EQ(joiner.heard, 1);
}

TEST(SignalTest, AConnectionEndsWithItsOwner) {
  Signal<int> signal;
  int sum = 0;
  auto owner = std::make_unique<Tracked>();
  signal.Connect(*owner, [&](int value) { sum += value; });
  signal(2);
  owner.reset();
  signal(5);
  EXPECT_EQ(sum, 2);
}

}  // namespace
}  // namespace engine
