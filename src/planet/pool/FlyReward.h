// The icon of a reward's flight: when its animation reaches the event "ChangeIcon", the flight's material
// takes the reward's picture.
#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace verdantOrb {

class FlyReward : public engine::Component {
 public:
  /// The sampler of the material that shows the picture.
  static constexpr const char* kMainTexture = "mainTexture";

  FlyReward(engine::Material& imageMaterial, std::string icon)
      : imageMaterial(imageMaterial), icon(std::move(icon)) {}

  /// Puts `icon` on the material.
  void ChangeIcon();

  engine::Material& imageMaterial;
  /// The picture resource.
  std::string icon;

 protected:
  /// Listens to the animator of its node, when there is one.
  void OnCreate() override;
};

}  // namespace verdantOrb
