// Tiles its object's main picture and turns the object slowly about its own vertical axis, for decoration.
#pragma once

#include "core/Common.h"
#include "engine/render/MeshRenderer.h"

namespace verdantOrb {

class BehaviourSize : public Component {
 public:
  /// The tiling of the main picture, the same both ways.
  float behaviourSize = 1;
  /// Degrees per second of game time, turned against the vertical axis.
  float behaviourSpeed = 10;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Handle<engine::MeshRenderer> meshRenderer;
};

}  // namespace verdantOrb
