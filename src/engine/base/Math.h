// Vectors, colours, rectangles, and the one way a float becomes a whole number.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;
using Vec4 = glm::vec4;

// The world is right-handed, and an object faces along its own kForward.
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// An upright rectangle; y grows downward.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  bool Contains(const Rect& other) const {
    return other.min.x >= min.x && other.min.y >= min.y && other.max.x <= max.x && other.max.y <= max.y;
  }
  Rect Grown(Vec2 by) const { return {min - by, max + by}; }
  Rect Grown(float by) const { return Grown(Vec2(by)); }
  Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// Rounds halves to the even neighbour. Saturates at the ends of the range; a non-number gives 0.
int RoundToInt(double value);
int64_t RoundToLong(double value);
/// Drops the fraction, and saturates likewise.
int TruncateToInt(double value);
int64_t TruncateToLong(double value);

/// A non-number gives 0.
float Clamp01(float value);

/// A turn of `degrees` about `axis`.
Quat Turn(float degrees, Vec3 axis);
/// Angles in degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The rotation that points kForward along `direction`; none for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
