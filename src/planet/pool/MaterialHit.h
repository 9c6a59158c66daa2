// The mark of a hit on the planet: a glowing ring that widens and fades over two seconds, then gives itself
// back to the pool.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "planet/pool/ObjectsPool.h"

namespace verdantOrb {

class MaterialHit : public Component, public IPoolObject {
 public:
  static constexpr float kFadeSeconds = 2;

  /// The renderer whose instance of `material` the mark runs, and the pool it goes back to.
  MaterialHit(engine::MeshRenderer& meshRenderer, engine::Material material, ObjectsPool* pool);

  void Deactivate() override {}
  void Activate(const PoolTemplate& templateObject) override;
  /// Finds the renderer's instance of the material, or starts the known one again at "_progress" 0.
  virtual void CreateNewMaterials();

  engine::Material material;
  /// Not read by the mark's life.
  float speed = 5;
  engine::MeshRenderer& meshRenderer;
  engine::Material* newMaterial = nullptr;

 private:
  void Release();

  Handle<ObjectsPool> pool;
};

}  // namespace verdantOrb
