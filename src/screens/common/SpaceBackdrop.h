// The night behind every scene: deep space from top to bottom, with stars that twinkle slowly.
#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace verdantOrb {

class SpaceBackdrop : public engine::Widget {
 public:
  /// Unnamed, so that it counts as no screen.
  explicit SpaceBackdrop(std::string name = {});

  /// Lets layouts name it as <SpaceBackdrop/>.
  static void Register();

 protected:
  void Paint(engine::Painter& painter, float alpha) override;

 private:
  struct Star {
    engine::Vec2 place;  ///< Share of the area.
    float radius;
    float brightness;
    float phase;
    engine::Color tint;
  };
  void DrawStars(engine::Painter& painter, float alpha, float time, engine::Vec2 shift) const;

  std::vector<Star> stars;
};

}  // namespace verdantOrb
