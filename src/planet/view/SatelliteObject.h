// A satellite of the planet's first defences: a small lit craft on a tilted orbit, made beside the planet
// and kept for reuse when it is hidden.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace verdantOrb {

using engine::Vec2;
using engine::Vec3;

/// Turns the craft about itself while it flies, one way or the other.
class SatelliteFlyAnimator : public engine::Component {
 public:
  /// Degrees per second of the craft's own turn.
  static constexpr float kTumbleSpeed = 9;

  /// +1 or -1: the way the craft turns.
  float multiplierRotate = 1;

 protected:
  void OnUpdate() override;
};

class SatelliteObject : public engine::Component {
 public:
  /// Of the orbit, in planet radii.
  static constexpr float kOrbitRadius = 1.42f;

  /// A satellite on a pivot at the centre of `parent`, turned as `rotation`, with its craft on the orbit.
  static SatelliteObject& Spawn(engine::Node& parent, engine::Quat rotation);

  /// Chooses the orbit's direction, its speed and the craft's turn.
  void Init();
  /// Tells the craft's turn again, as on its first showing.
  void ReInit();
  /// The shield rising (true) or falling; the craft shows no change.
  void Activate(bool /*isActivate*/) {}
  /// Moves a shown satellite along its orbit by this frame's share.
  void Rotate();

  SatelliteFlyAnimator* flyAnimator = nullptr;
  /// The least and the greatest speed along the orbit, degrees per second.
  Vec2 speedVector{7, 15};
  /// The pivot turns about this axis: forward or back.
  Vec3 rotateVector = engine::kForward;
  float speedRotate = 0;
  float multiplierRotate = 1;
};

}  // namespace verdantOrb
