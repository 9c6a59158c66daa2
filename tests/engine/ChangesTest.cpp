/*
 * Checks ChangedAreas, which compares the pieces of two frames and yields the rectangles to draw
 * anew, or no value when too much has changed. At places pieces on a grid of hundred-pixel cells,
 * and Named turns the resulting rectangles back into cell numbers, so the table of cases can state
 * them as short text. The later tests cover overlap, the limit on the number of areas and the
 * point of giving up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Changes.h"

namespace engine {
namespace {

/// A piece named by a letter, a hundred pixels wide at its place in a row; the same letter draws the same.
DrawnPiece At(char name, float column, float row = 0) {
  // The letter's code is the piece's key, so 'a' and 'x' at one place count as different drawings.
  // At('d', 3, 2) covers 300,200 to 400,300.
  return {static_cast<uint64_t>(name), Rect::At({column * 100, row * 100}, {100, 100})};
}

/// The areas as "left,top,right,bottom" in hundreds.
std::vector<std::string> Named(const std::vector<Rect>& areas) {
  std::vector<std::string> names;
  for (const Rect& area : areas) {
    // The cast drops fractions, so a name is exact only for edges on whole hundreds; an edge at 50
    // would read as 0.
    names.push_back(std::to_string(static_cast<int>(area.min.x / 100)) + "," +
                    std::to_string(static_cast<int>(area.min.y / 100)) + "," +
                    std::to_string(static_cast<int>(area.max.x / 100)) + "," +
                    std::to_string(static_cast<int>(area.max.y / 100)));
  }
  // Sorting frees the comparison from the order in which the areas come back; the expected lists
  // must be written in sorted order too.
  std::ranges::sort(names);
  return names;
}

TEST(ChangedAreasTest, MarkOnlyWhatCameOrWentInTheOrderTheyAreDrawn) {
  const std::vector<DrawnPiece> frame{At('a', 0), At('b', 1), At('c', 2), At('d', 3)};
  struct Case {
    const char* what;
    std::vector<DrawnPiece> now;
    std::vector<std::string> areas;
  };
  const std::vector<Case> cases{
      {"the same", frame, {}},
      {"one changed in the middle", {At('a', 0), At('x', 1), At('c', 2), At('d', 3)}, {"1,0,2,1"}},
      {"one moved: where it was and where it is",
       {At('a', 0), At('b', 1), At('c', 2), At('d', 3, 2)},
       {"3,0,4,1", "3,2,4,3"}},
      {"one added at the end", {At('a', 0), At('b', 1), At('c', 2), At('d', 3), At('e', 5)}, {"5,0,6,1"}},
      {"one gone at the start", {At('b', 1), At('c', 2), At('d', 3)}, {"0,0,1,1"}},
      {"two far apart",
       {At('x', 0), At('b', 1), At('c', 2), At('y', 3, 5)},
       {"0,0,1,1", "3,0,4,1", "3,5,4,6"}},
  };
  for (const Case& each : cases) {
    const auto areas = ChangedAreas(frame, each.now, 4);
    // No change must give an empty list, not a missing value, which would mean that all is to be
    // drawn.
    ASSERT_TRUE(areas) << each.what;
    EXPECT_EQ(Named(*areas), each.areas) << each.what;
  }
}

// Two that overlap, drawn in the other order: where they meet is drawn anew.
TEST(ChangedAreasTest, TwoThatOverlapSwappedMarkWhereTheyMeet) {
  // 'a' covers 0 to 100 and 'b' 50 to 150, so they meet from 50 to 100. Only containment is asked,
  // so a larger area passes as well.
  const auto areas = ChangedAreas({At('a', 0), At('b', 0.5f)}, {At('b', 0.5f), At('a', 0)}, 4);
  ASSERT_TRUE(areas);
  ASSERT_EQ(areas->size(), 1u);
  EXPECT_TRUE((*areas)[0].Contains(Rect{{50, 0}, {100, 100}}));
}

TEST(ChangedAreasTest, KeepAtMostAsManyAreasAsAskedAndGiveUpWhenAllChanged) {
  std::vector<DrawnPiece> before;
  std::vector<DrawnPiece> scattered;
  for (int i = 0; i < 6; ++i) {
    before.push_back(At('a', static_cast<float>(3 * i)));
    scattered.push_back(At('b', static_cast<float>(3 * i)));
  }
  const auto areas = ChangedAreas(before, scattered, 2);
  ASSERT_TRUE(areas);
  ASSERT_EQ(areas->size(), 2u);
  Rect all = (*areas)[0];
  // Grows one box around all the areas. The sixth piece stands at column 15 and ends at 16, hence
  // the 16 expected below.
  for (const Rect& area : *areas) all = {glm::min(all.min, area.min), glm::max(all.max, area.max)};
  EXPECT_EQ(Named({all}), std::vector<std::string>{"0,0,16,1"}) << "every piece is within them";

  // A sky of a thousand twinkling stars, every one different from the frame before.
  std::vector<DrawnPiece> sky;
  std::vector<DrawnPiece> twinkled;
  for (int i = 0; i < 1000; ++i) {
    // The keys run from 0 to 999 here and from 5000 to 5999 in the second frame, so no star finds
    // its match.
    sky.push_back({static_cast<uint64_t>(i), Rect::At({static_cast<float>(i % 50), 0}, {2, 2})});
    twinkled.push_back({static_cast<uint64_t>(i + 5000), sky.back().pixels});
  }
  EXPECT_FALSE(ChangedAreas(sky, twinkled, 4));
  EXPECT_TRUE(ChangedAreas(sky, sky, 4));
}

}  // namespace
}  // namespace engine
