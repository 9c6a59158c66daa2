/*
 * Runs one fade per activation on the renderer's own material instance, driving "_progress" from 0
 * to 1 over kFadeSeconds, and ends by handing its node to the pool.
 */
#include "planet/pool/MaterialHit.h"

namespace verdantOrb {

MaterialHit::MaterialHit(engine::MeshRenderer& meshRenderer, engine::Material material, ObjectsPool* pool)
    : material(material), meshRenderer(meshRenderer), pool(pool) {}

void MaterialHit::Activate(const PoolTemplate& /*templateObject*/) { CreateNewMaterials(); }

void MaterialHit::CreateNewMaterials() {
  if (newMaterial) {
    Tweens().Stop(*newMaterial);
    newMaterial->Float("_progress") = 0;
  } else {
    newMaterial = meshRenderer.InstanceOf(material);
  }
  if (!newMaterial) return;  // Stays until something else gives it back.
  engine::Material& instance = *newMaterial;
  // Deactivate stops nothing, so an earlier fade may still be running here; its Release would end
  // the new one early.
  Tweens().Stop(instance);
  Animate(instance)
      .To(instance.Float("_progress"), 0.f, 0)
      .To(instance.Float("_progress"), 1.f, kFadeSeconds, engine::Ease::Linear)
      .Then([this] { Release(); });
}

void MaterialHit::Release() {
  if (pool) {
    pool->DestroyFromPool(node);
  } else {
    node.Destroy();
  }
}

}  // namespace verdantOrb
