// Keeps copies of templates made ahead and reuses them, so effects and projectiles neither create nor
// destroy objects during play.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "planet/pool/PoolType.h"

namespace verdantOrb {

/// How many copies of each template of a kind are made ahead.
struct PoolTypeObjects {
  PoolType poolType = PoolType::Money;
  int count = 0;
  std::vector<std::shared_ptr<const PoolTemplate>> templates;
};

class ObjectsPool : public Component {
 public:
  /// The scratch room of the random pick; a pick among more free copies draws from the first this many.
  static constexpr size_t kPickRoom = 100;

  ObjectsPool(std::vector<PoolTypeObjects> poolTypes, bool disabledRealInstantiate)
      : poolTypes(std::move(poolTypes)), disabledRealInstantiate(disabledRealInstantiate) {}

  /// The rows of the reward flights: coins and crystals that fly to the top bar's counters.
  static std::vector<PoolTypeObjects> RewardFlightRows();

  /// An active copy at the pose, or null when reuse is forced and no copy of the kind is free. A template
  /// without a pooled component yields a plain object that the pool does not keep.
  Node* InstantiateFromPool(const std::shared_ptr<const PoolTemplate>& templateObject, Vec3 position,
                            Quat rotation, PoolType poolType);
  /// Gives a copy back; an object the pool does not own is destroyed.
  void DestroyFromPool(Node& object);
  /// Adds a template to a configured kind and makes its copies ahead.
  void AddObjectToPoolByType(const std::shared_ptr<const PoolTemplate>& templateObject, PoolType poolType);
  /// Makes the configured copies; runs once, on the first request.
  void Init();

  /// Of every entry, taken or free.
  size_t CountMade() const { return poolObjects.size(); }

  /// A copy that is out of the pool now, with its kind and the template it was made from.
  struct Taken {
    Node& object;
    PoolType poolType;
    const PoolTemplate& templateObject;
  };
  /// The copies out of the pool, in the order they were made.
  std::vector<Taken> TakenObjects() const;

 private:
  struct WaitPoolObject {
    std::shared_ptr<const PoolTemplate> templateObject;
    Handle<Node> lifeObject;
    IPoolObject* poolObject;
    bool isUsed;
    PoolType poolType;
  };

  WaitPoolObject* InstantiateNew(const std::shared_ptr<const PoolTemplate>& templateObject, PoolType poolType,
                                 Vec3 position, Quat rotation, Node*& unpooled);
  int FindFreePoolObjectIndex(PoolType poolType);
  void MakeAhead(const std::shared_ptr<const PoolTemplate>& templateObject, const PoolTypeObjects& row);

  std::vector<PoolTypeObjects> poolTypes;
  bool disabledRealInstantiate;
  std::vector<WaitPoolObject> poolObjects;
  std::array<int, kPickRoom> processIndicies{};
  bool isInit = false;
};

}  // namespace verdantOrb
