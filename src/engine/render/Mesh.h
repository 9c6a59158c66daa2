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
  /// touching the circle of radius 1; its map point is a quad's of side 2 at the same point.
  static MeshData Disc(int segments);
  /// The same polygon with a hole: a ring of quads from its corners in to those of a polygon of as many
  /// sides whose corners lie on the circle of radius `hole`, under 1.
  static MeshData Ring(int segments, float hole);
  /// A ring whose hole's corners lie a hair inside the unit circle (`kHole`) and have z = 1: they stand
  /// for the points of another circle in the shader that draws it, the outer corners (z = 0) for the disc's.
  static MeshData HoledDisc(int segments);
  /// The share of a circle's radius on which the corners of a hole that it must cover lie: what they stand
  /// for is surely within the circle, whatever the rounding of the pixels along it.
  static constexpr float kHole = 0.998f;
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
