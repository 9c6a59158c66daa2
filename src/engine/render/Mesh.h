// Triangles in memory, and the shapes the game puts together from them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  /// A sphere of radius 1 about the origin; u runs east from the date line, v from the north pole down,
  /// as in a map of the Earth. Its seam has doubled vertices so the map does not wrap backwards.
  static MeshData Sphere(int rings, int segments);
  /// A square of side 2 in the plane z = 0, facing +z.
  static MeshData Quad();
  /// A cube of side 2 about the origin, with a flat normal on each face.
  static MeshData Box();
  /// Of radius 1 about the z axis, from z = -1 to z = 1, with flat caps; the cone narrows to a point at
  /// z = 1. `segments` facets round.
  static MeshData Cylinder(int segments);
  static MeshData Cone(int segments);
};

}  // namespace engine
