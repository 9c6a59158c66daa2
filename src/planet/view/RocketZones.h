// The two trigger zones on the defence rockets' path: a rocket becomes targetable in the first and stops
// being so in the second.
#pragma once

#include "engine/physics/Physics.h"

namespace verdantOrb {

class Planet3D;

class RocketActivate : public Component {
 public:
  explicit RocketActivate(Planet3D& planet) : planet(planet) {}
  void OnContact(const engine::Contact& contact) override;

 private:
  Planet3D& planet;
};

class RocketDeactivate : public Component {
 public:
  explicit RocketDeactivate(Planet3D& planet) : planet(planet) {}
  void OnContact(const engine::Contact& contact) override;

 private:
  Planet3D& planet;
};

}  // namespace verdantOrb
