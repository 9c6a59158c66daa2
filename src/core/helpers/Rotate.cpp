#include "core/helpers/Rotate.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace verdantOrb {
namespace {

/// The angles that engine::FromEuler turns into this rotation.
Vec3 ToEuler(Quat rotation) {
  // FromEuler gives Ry * Rx * Rz; glm indexes a matrix as [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  constexpr float kGimbal = 0.99999f;
  if (std::abs(sinX) > kGimbal) return glm::degrees(Vec3(x, std::atan2(-m[0][2], m[0][0]), 0));
  return glm::degrees(Vec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

}  // namespace

void Rotate::OnCreate() { angles = ToEuler(node.rotation); }

void Rotate::OnUpdate() {
  angles.y += kDegreesPerSecond * Clock().Delta();
  node.rotation = FromEuler(angles);
}

}  // namespace verdantOrb
