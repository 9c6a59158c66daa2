// Where the 3D picture is seen from, and where on the canvas its centre of interest appears.
#pragma once

#include "engine/base/Math.h"
#include "engine/host/Viewport.h"

namespace engine {

struct Camera {
  Vec3 position{0, 0, 10};
  Vec3 target{0};
  /// Vertical, in degrees.
  float fieldOfView = 30;
  float nearPlane = 0.1f;
  float farPlane = 100;
  /// The canvas point, in units, at which `target` is drawn; the picture is shifted, not turned, to put it
  /// there.
  Vec2 focus{Viewport::kWidth / 2, Viewport::kLeastHeight / 2};

  Mat4 View() const;
  /// For the whole window, so the 3D picture lines up with the canvas at any size.
  Mat4 Projection(const Viewport& viewport) const;
  /// A world point in canvas units, and its depth in front of the camera (negative behind it).
  Vec3 ToCanvas(Vec3 world, const Viewport& viewport) const;
  /// The ray through a canvas point: its origin and direction, in the world.
  std::pair<Vec3, Vec3> Ray(Vec2 point, const Viewport& viewport) const;
  /// How far from `target` the camera must be for a sphere of that radius to look `canvasRadius` units large.
  float DistanceFor(float radius, float canvasRadius, const Viewport& viewport) const;
};

}  // namespace engine
