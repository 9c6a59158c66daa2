// How the window's pixels map to canvas units.
#pragma once

#include <algorithm>

#include "engine/base/Math.h"

namespace engine {

/// The canvas is 540 units wide and at least 960 high, with its origin at the top left. A taller window
/// makes it taller; in a wider one it is centred.
struct Viewport {
  static constexpr float kWidth = 540;
  static constexpr float kLeastHeight = 960;

  float PixelsPerUnit() const { return std::min(pixels.x / kWidth, pixels.y / kLeastHeight); }
  Vec2 ToUnits(Vec2 pixel) const { return pixel / PixelsPerUnit() + Window().min; }
  Vec2 ToPixels(Vec2 point) const { return (point - Window().min) * PixelsPerUnit(); }

  Rect Canvas() const { return {Vec2(0), Vec2(kWidth, pixels.y / PixelsPerUnit())}; }
  /// The whole window in units: the canvas and the margins beside it.
  Rect Window() const { return Canvas().Grown(Vec2((pixels.x / PixelsPerUnit() - kWidth) / 2, 0)); }
  /// The canvas without what notches and system bars cover.
  Rect SafeArea() const {
    return {Vec2(0, topInset / PixelsPerUnit()), Canvas().max - Vec2(0, bottomInset / PixelsPerUnit())};
  }

  bool operator==(const Viewport&) const = default;

  Vec2 pixels{kWidth, kLeastHeight};
  // In pixels.
  float topInset = 0;
  float bottomInset = 0;
};

}  // namespace engine
