/*
 * Hands out copies of templates and takes them back by switching them off instead of destroying
 * them. A request first runs Init, then looks for a free copy of the exact template; failing that,
 * it either builds one or, under forced reuse, picks a free copy of the same kind. The entries in
 * poolObjects tie these paths together: isUsed separates taken from free, and an entry whose
 * object has died is passed over.
 */
#include "planet/pool/ObjectsPool.h"

#include <algorithm>

#include "planet/pool/EffectFly.h"

namespace verdantOrb {
namespace {

IPoolObject* PooledPartOf(Node& object) {
  for (const auto& component : object.Components()) {
    if (auto* pooled = dynamic_cast<IPoolObject*>(component.get())) return pooled;
  }
  return nullptr;
}

}  // namespace

std::vector<PoolTypeObjects> ObjectsPool::RewardFlightRows() {
  constexpr int kFlightsAhead = 6;
  return {{PoolType::HardMoney, kFlightsAhead, {EffectFly::MoneyTemplate(), EffectFly::CrystalTemplate()}}};
}

void ObjectsPool::Init() {
  // The flag must flip before the loops, because InstantiateFromPool calls Init again and would
  // otherwise recurse without end.
  if (std::exchange(isInit, true)) return;
  // Forced reuse is lifted while the stock is built, since with an empty pool it would yield null
  // instead of copies.
  const bool forcedReuse = std::exchange(disabledRealInstantiate, false);
  for (const PoolTypeObjects& row : poolTypes) {
    for (const auto& templateObject : row.templates) {
      for (int i = 0; i < row.count; ++i)
        InstantiateFromPool(templateObject, Vec3(0), kNoRotation, row.poolType);
    }
  }
  // Copies go back only after all are made. Given back at once, the first would be found free by
  // the next request. The reward row, with 6 per template and 2 templates, thus makes 12.
  for (WaitPoolObject& entry : poolObjects) {
    if (Node* copy = entry.lifeObject.Get()) DestroyFromPool(*copy);
  }
  disabledRealInstantiate = forcedReuse;
}

Node* ObjectsPool::InstantiateFromPool(const std::shared_ptr<const PoolTemplate>& templateObject,
                                       Vec3 position, Quat rotation, PoolType poolType) {
  Init();
  auto found = std::ranges::find_if(poolObjects, [&](const WaitPoolObject& entry) {
    return entry.templateObject == templateObject && !entry.isUsed && entry.lifeObject;
  });
  WaitPoolObject* entry = found != poolObjects.end() ? &*found : nullptr;
  // Under forced reuse the copy may come from another template of the same kind, which is why
  // Activate below receives the entry's own template and not the requested one.
  if (!entry && disabledRealInstantiate) {
    const int index = FindFreePoolObjectIndex(poolType);
    if (index < 0) return nullptr;
    entry = &poolObjects[static_cast<size_t>(index)];
  }
  if (!entry) {
    Node* unpooled = nullptr;
    entry = InstantiateNew(templateObject, poolType, position, rotation, unpooled);
    if (!entry) return unpooled;
  }
  entry->isUsed = true;
  Node& copy = *entry->lifeObject;
  copy.SetWorldPosition(position);
  copy.SetWorldRotation(rotation);
  copy.SetActive(true);
  // Activate comes last, when the copy is already placed and active.
  entry->poolObject->Activate(*entry->templateObject);
  return &copy;
}

ObjectsPool::WaitPoolObject* ObjectsPool::InstantiateNew(
    const std::shared_ptr<const PoolTemplate>& templateObject, PoolType poolType, Vec3 position,
    Quat rotation, Node*& unpooled) {
  Node& copy = templateObject->build(node);
  IPoolObject* pooled = PooledPartOf(copy);
  if (!pooled) {
    copy.SetWorldPosition(position);
    copy.SetWorldRotation(rotation);
    unpooled = &copy;
    return nullptr;
  }
  pooled->IsPooledObject = true;
  // The entry starts as taken, so a caller that only stocks up must give it back. The returned
  // pointer holds only until poolObjects grows again.
  poolObjects.push_back({templateObject, copy, pooled, true, poolType});
  return &poolObjects.back();
}

// Gathers entry indices, then draws a position among them: with free entries 2, 5 and 9, drawing
// position 1 returns 5. Returns -1 when none is free.
int ObjectsPool::FindFreePoolObjectIndex(PoolType poolType) {
  size_t collected = 0;
  for (size_t i = 0; i < poolObjects.size() && collected < kPickRoom; ++i) {
    const WaitPoolObject& entry = poolObjects[i];
    if (entry.poolType == poolType && !entry.isUsed && entry.lifeObject) {
      processIndicies[collected++] = static_cast<int>(i);
    }
  }
  if (collected == 0) return -1;
  return processIndicies[static_cast<size_t>(Dice().Range(0, static_cast<int>(collected)))];
}

void ObjectsPool::DestroyFromPool(Node& object) {
  const auto found = std::ranges::find_if(
      poolObjects, [&](const WaitPoolObject& entry) { return entry.lifeObject.Get() == &object; });
  if (found == poolObjects.end()) return object.Destroy();
  found->poolObject->Deactivate();
  object.SetActive(false);
  // Cleared last, so a request made from within Deactivate cannot be given this same copy.
  found->isUsed = false;
}

std::vector<ObjectsPool::Taken> ObjectsPool::TakenObjects() const {
  std::vector<Taken> taken;
  for (const WaitPoolObject& entry : poolObjects) {
    if (Node* copy = entry.lifeObject.Get(); copy && entry.isUsed)
      taken.push_back({*copy, entry.poolType, *entry.templateObject});
  }
  return taken;
}

void ObjectsPool::MakeAhead(const std::shared_ptr<const PoolTemplate>& templateObject,
                            const PoolTypeObjects& row) {
  const bool forcedReuse = std::exchange(disabledRealInstantiate, false);
  for (int i = 0; i < row.count; ++i) {
    Node* unpooled = nullptr;
    InstantiateNew(templateObject, row.poolType, Vec3(0), kNoRotation, unpooled);
  }
  for (WaitPoolObject& entry : poolObjects) {
    if (entry.templateObject != templateObject) continue;
    if (Node* copy = entry.lifeObject.Get()) DestroyFromPool(*copy);
  }
  disabledRealInstantiate = forcedReuse;
}

void ObjectsPool::AddObjectToPoolByType(const std::shared_ptr<const PoolTemplate>& templateObject,
                                        PoolType poolType) {
  const auto row = std::ranges::find(poolTypes, poolType, &PoolTypeObjects::poolType);
  if (row == poolTypes.end()) return;
  row->templates.push_back(templateObject);
  MakeAhead(templateObject, *row);
}

}  // namespace verdantOrb
