// Draws a mesh at its node, in the 3D view, with materials of its own.
#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include "engine/base/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// A disc is the circle within a quad, drawn on a polygon of a few sides about it with the quad's map points:
/// its shader leaves out what lies outside the circle.
NAMED_ENUM(MeshShape, Sphere, Quad, Box, Cylinder, Cone, Disc);

class MeshRenderer : public Component {
 public:
  /// Draws with an instance of `material`.
  MeshRenderer(MeshShape shape, const Material& material) : shape(shape), materials{material.Instance()} {}

  /// The renderer's own instance of a material, found by the name it was made from; null when absent.
  /// The last match wins, as the renderer draws its materials in order.
  Material* InstanceOf(const Material& shared);

  MeshShape shape;
  /// Drawn in order, each over the whole mesh.
  std::vector<Material> materials;
  /// Turns a quad or a disc toward the camera, keeping its scale.
  bool facesCamera = false;
  /// Among those of one blending, lower draws first.
  int queue = 0;
  /// Bits matched against a view's `layers`: a view draws a renderer that shares one with it.
  uint32_t layers = kDefaultLayer;
  static constexpr uint32_t kDefaultLayer = 1;
};

}  // namespace engine
