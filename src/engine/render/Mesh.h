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
  /// The fewest rings (of the detail levels 8, 16, 32 and 64, with twice as many segments) for which a
  /// sphere drawn `pixelRadius` pixels large keeps its outline within `kSphereOutlineError` pixels of a true
  /// circle: so close that its shading, interpolated over larger facets, looks the same too. A lamp a few
  /// pixels across needs a sixteenth of the planet's triangles, and the software driver pays for each
  /// triangle whatever its size.
  static int SphereRingsFor(float pixelRadius);
  static constexpr float kSphereOutlineError = 0.02f;
  static constexpr int kMostSphereRings = 64;
  /// A regular polygon of `segments` sides round the origin in the plane z = 0, facing +z, its sides
  /// touching the circle of radius 1.
  static MeshData Disc(int segments);
  /// The same polygon with a hole: a ring of quads from its corners (z = 0) in to the corners of a polygon
  /// of `segments` sides a hair inside the unit circle (z = 1), which stand for the points of another
  /// circle in the shader that draws it.
  static MeshData HoledDisc(int segments);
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
