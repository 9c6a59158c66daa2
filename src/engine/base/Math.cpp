/*
 * Converts floating-point values to whole numbers, builds rotations and parses colours. The four
 * conversions round or truncate and share one saturating cast, since a plain cast of an
 * out-of-range double is undefined.
 */
#include "engine/base/Math.h"

#include <charconv>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {
namespace {

template <class Whole>
Whole Saturate(double whole) {
  using Limits = std::numeric_limits<Whole>;
  // Comes first because a non-number fails both range tests below and would reach the cast.
  if (std::isnan(whole)) return 0;
  // The largest int64_t becomes 2^63 as a double, one above the true limit, so >= is needed to
  // keep 2^63 itself from the cast.
  if (whole >= static_cast<double>(Limits::max())) return Limits::max();
  if (whole <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Whole>(whole);
}

}  // namespace

int RoundToInt(double value) { return Saturate<int>(std::nearbyint(value)); }
int64_t RoundToLong(double value) { return Saturate<int64_t>(std::nearbyint(value)); }
int TruncateToInt(double value) { return Saturate<int>(value); }
int64_t TruncateToLong(double value) { return Saturate<int64_t>(value); }

float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

Quat Turn(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat FromEuler(Vec3 degrees) {
  return Turn(degrees.y, kUp) * Turn(degrees.x, kRight) * Turn(degrees.z, kForward);
}

Quat LookRotation(Vec3 direction, Vec3 up) {
  constexpr float kTiny = 1e-6f;
  if (glm::length(direction) < kTiny) return kNoRotation;
  const Vec3 forward = glm::normalize(direction);
  Vec3 right = glm::cross(up, forward);
  // `up` runs along the direction, so its components are cycled to get another axis: (0, 1, 0)
  // becomes (1, 0, 0).
  if (glm::length(right) < kTiny) right = glm::cross(Vec3(up.y, up.z, up.x), forward);
  right = glm::normalize(right);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha: "#3ddc84" becomes 0x3ddc84ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  return Color(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
}

}  // namespace engine
