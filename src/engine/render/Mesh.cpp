#include "engine/render/Mesh.h"

#include <glm/ext/scalar_constants.hpp>

namespace engine {

MeshData MeshData::Sphere(int rings, int segments) {
  MeshData mesh;
  const float pi = glm::pi<float>();
  for (int ring = 0; ring <= rings; ++ring) {
    const float v = static_cast<float>(ring) / static_cast<float>(rings);
    const float polar = v * pi;
    for (int segment = 0; segment <= segments; ++segment) {
      const float u = static_cast<float>(segment) / static_cast<float>(segments);
      // East of the date line is +x at u = 0.75, so the map's centre (Greenwich) faces +z.
      const float azimuth = (u - 0.5f) * 2 * pi;
      const Vec3 direction(std::sin(polar) * std::sin(azimuth), std::cos(polar),
                           std::sin(polar) * std::cos(azimuth));
      mesh.vertices.push_back({direction, direction, Vec2(u, v)});
    }
  }
  const auto row = static_cast<uint32_t>(segments + 1);
  for (uint32_t ring = 0; ring < static_cast<uint32_t>(rings); ++ring) {
    for (uint32_t segment = 0; segment < static_cast<uint32_t>(segments); ++segment) {
      const uint32_t a = ring * row + segment;
      const uint32_t b = a + row;
      mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  return mesh;
}

MeshData MeshData::Quad() {
  MeshData mesh;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    mesh.vertices.push_back({Vec3(corner, 0), kForward, (corner + 1.0f) * 0.5f});
  }
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

}  // namespace engine
