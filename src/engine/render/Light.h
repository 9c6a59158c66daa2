// The sun of a 3D view: one distant light and the faint light of space.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct Light {
  /// From the lit surface toward the light, in the world.
  Vec3 direction = glm::normalize(Vec3(-0.6f, 0.35f, 0.75f));
  Color colour{1, 0.98f, 0.94f, 1};
  float ambient = 0.04f;
};

}  // namespace engine
