#include "engine/render/Mesh.h"

#include <cmath>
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

int MeshData::SphereRingsFor(float pixelRadius) {
  // A facet spanning the angle a cuts inside the circle by r (1 - cos(a / 2)); a ring spans pi / rings.
  int rings = 8;
  while (rings < kMostSphereRings &&
         pixelRadius * (1 - std::cos(glm::pi<float>() / (2.0f * static_cast<float>(rings)))) >
             kSphereOutlineError)
    rings *= 2;
  return rings;
}

MeshData MeshData::Disc(int segments) {
  MeshData mesh;
  const float pi = glm::pi<float>();
  const float corner = 1 / std::cos(pi / static_cast<float>(segments));
  mesh.vertices.push_back({Vec3(0), kForward, Vec2(0.5f)});
  for (int i = 0; i < segments; ++i) {
    const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
    const Vec2 at(std::cos(angle), std::sin(angle));
    mesh.vertices.push_back({Vec3(at * corner, 0), kForward, (at * corner + 1.0f) * 0.5f});
  }
  for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
    mesh.indices.insert(mesh.indices.end(), {0, 1 + i, 1 + (i + 1) % static_cast<uint32_t>(segments)});
  }
  return mesh;
}

MeshData MeshData::Ring(int segments, float hole) {
  MeshData mesh;
  const float pi = glm::pi<float>();
  const float corner = 1 / std::cos(pi / static_cast<float>(segments));
  for (const float radius : {corner, hole}) {
    for (int i = 0; i < segments; ++i) {
      const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
      const Vec2 at = Vec2(std::cos(angle), std::sin(angle)) * radius;
      mesh.vertices.push_back({Vec3(at, 0), kForward, (at + 1.0f) * 0.5f});
    }
  }
  const auto count = static_cast<uint32_t>(segments);
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t next = (i + 1) % count;
    mesh.indices.insert(mesh.indices.end(), {i, next, count + i, count + i, next, count + next});
  }
  return mesh;
}

MeshData MeshData::HoledDisc(int segments) {
  MeshData mesh = Ring(segments, kHole);
  for (size_t i = static_cast<size_t>(segments); i < mesh.vertices.size(); ++i)
    mesh.vertices[i].position.z = 1;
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

namespace engine {
namespace {

void AddFace(MeshData& mesh, Vec3 normal, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({a, normal, Vec2(0, 0)});
  mesh.vertices.push_back({b, normal, Vec2(1, 0)});
  mesh.vertices.push_back({c, normal, Vec2(1, 1)});
  mesh.vertices.push_back({d, normal, Vec2(0, 1)});
  mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// A round side about z from `bottom` radius at z = -1 to `top` radius at z = 1, and its caps.
MeshData Round(int segments, float bottom, float top) {
  MeshData mesh;
  const float pi = glm::pi<float>();
  const float slope = (bottom - top) / 2;
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2 * pi * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec3 d0(std::cos(a0), std::sin(a0), 0);
    const Vec3 d1(std::cos(a1), std::sin(a1), 0);
    const Vec3 normal = glm::normalize((d0 + d1) * 0.5f + Vec3(0, 0, slope));
    AddFace(mesh, normal, d0 * bottom + Vec3(0, 0, -1), d1 * bottom + Vec3(0, 0, -1),
            d1 * top + Vec3(0, 0, 1), d0 * top + Vec3(0, 0, 1));
  }
  for (const float z : {-1.f, 1.f}) {
    const float radius = z < 0 ? bottom : top;
    if (radius <= 0) continue;
    const auto centre = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({Vec3(0, 0, z), Vec3(0, 0, z), Vec2(0.5f)});
    for (int i = 0; i <= segments; ++i) {
      const float a = 2 * pi * static_cast<float>(i) / static_cast<float>(segments);
      mesh.vertices.push_back(
          {Vec3(std::cos(a) * radius, std::sin(a) * radius, z), Vec3(0, 0, z), Vec2(0.5f)});
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
      if (z > 0) {
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
      } else {
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 2 + i, centre + 1 + i});
      }
    }
  }
  return mesh;
}

}  // namespace

MeshData MeshData::Box() {
  MeshData mesh;
  for (const Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
    // Two axes across the face, so its corners wind counter-clockwise seen from outside.
    const Vec3 u = std::abs(normal.y) > 0.5f ? Vec3(normal.y, 0, 0) * -1.f : glm::cross(kUp, normal);
    const Vec3 v = glm::cross(normal, u);
    AddFace(mesh, normal, normal - u - v, normal + u - v, normal + u + v, normal - u + v);
  }
  return mesh;
}

MeshData MeshData::Cylinder(int segments) { return Round(segments, 1, 1); }

MeshData MeshData::Cone(int segments) { return Round(segments, 1, 0); }

}  // namespace engine
