// A satellite of the planet's first defences: a small lit craft on a tilted orbit, made beside the planet
// and kept for reuse when it is hidden.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "planet/weapons/WeaponsLook.h"

namespace verdantOrb {

using engine::Vec2;
using engine::Vec3;

/// How the satellites look and fly, read from config/satellite.json.
struct SatelliteLook {
  ModelLook model;
  /// Of the orbit, in planet radii.
  float orbitRadius = 1.42f;
  Vec2 speedVector{0};
  /// Degrees per second of the craft's turn about itself.
  float tumbleSpeed = 9;

  RECORD_FIELDS(model, orbitRadius, speedVector, tumbleSpeed)

  /// Read and checked once per process.
  static std::shared_ptr<const SatelliteLook> Shared();
};

/// Turns the craft about itself while it flies, one way or the other.
class SatelliteFlyAnimator : public engine::Component {
 public:
  float tumbleSpeed = 0;
  /// +1 or -1: the way the craft turns.
  float multiplierRotate = 1;

 protected:
  void OnUpdate() override;
};

class SatelliteObject : public engine::Component {
 public:
  /// A satellite on a pivot at the centre of `parent`, turned as `rotation`, with its craft on the orbit.
  static SatelliteObject& Spawn(engine::Node& parent, engine::Quat rotation, const SatelliteLook& look);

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
