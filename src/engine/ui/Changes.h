// Where two frames of a canvas differ, told from the lists of what each drew, in order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// One quad as drawn: a hash of everything that decides its pixels, and the whole pixels it may touch.
struct DrawnPiece {
  uint64_t hash = 0;
  Rect pixels;

  bool operator==(const DrawnPiece&) const = default;
};

/// The areas outside which `before` and `now` draw the same pixels, at most `most` of them. A piece of the
/// one that the other does not hold in the same order marks its pixels; pieces kept in order draw the same
/// wherever nothing came or went. None when too much changed to be worth finding (the caller then draws it
/// all).
std::optional<std::vector<Rect>> ChangedAreas(const std::vector<DrawnPiece>& before,
                                              const std::vector<DrawnPiece>& now, int most);

/// The areas grown to whole cells of a grid that starts at the frame's top left, within the frame, those that
/// overlap joined: none of them overlaps another.
std::vector<Rect> CellsOf(const std::vector<Rect>& areas, float cell, Vec2 frame);

}  // namespace engine
