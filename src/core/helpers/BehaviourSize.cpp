/*
 * Finds the renderer once at creation and applies the public size and speed on every update;
 * without a renderer or material the object still turns.
 */
#include "core/helpers/BehaviourSize.h"

namespace verdantOrb {

void BehaviourSize::OnCreate() { meshRenderer = node.Get<engine::MeshRenderer>(); }

void BehaviourSize::OnUpdate() {
  if (engine::MeshRenderer* shown = meshRenderer.Get(); shown && !shown->materials.empty()) {
    shown->materials.front().mainTextureScale = Vec2(behaviourSize, behaviourSize);
  }
  node.Rotate(-behaviourSpeed * Clock().Delta(), engine::kUp);
}

}  // namespace verdantOrb
