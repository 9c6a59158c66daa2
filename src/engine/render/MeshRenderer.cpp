#include "engine/render/MeshRenderer.h"

namespace engine {

Material* MeshRenderer::InstanceOf(const Material& shared) {
  Material* found = nullptr;
  for (Material& material : materials) {
    if (material.BaseName() == shared.name) found = &material;
  }
  return found;
}

}  // namespace engine
