// Something in the 3D view that takes the pointer where its sphere is seen.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace engine {

class TouchSphere : public Component, public PointerTarget {
 public:
  /// In the node's units, so it grows with the node's scale.
  float radius = 1;
};

}  // namespace engine
