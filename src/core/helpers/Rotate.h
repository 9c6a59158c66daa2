// Spins its object about the vertical axis, 100 degrees per second of game time.
#pragma once

#include "core/Common.h"

namespace verdantOrb {

class Rotate : public Component {
 public:
  static constexpr float kDegreesPerSecond = 100;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  /// In degrees, as engine::FromEuler takes them.
  Vec3 angles{0};
};

}  // namespace verdantOrb
