// The root of a scene, which wires that scene up once it is loaded.
#pragma once

namespace verdantOrb {

class IGame {
 public:
  virtual ~IGame() = default;
  virtual void StartGame() = 0;
};

}  // namespace verdantOrb
