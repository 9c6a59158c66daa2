// The kinds of pooled objects, and what a pooled component does when taken and given back.
#pragma once

#include "core/Common.h"

namespace verdantOrb {

NAMED_ENUM(PoolType, Money = 0, HardMoney = 1, Meteor = 2, Bullet = 3, Laser = 4, DefenseRocket = 5,
           HitEffect = 6);

struct PoolTemplate;

/// On a component of a template that the pool may keep copies of.
class IPoolObject {
 public:
  virtual ~IPoolObject() = default;

  /// The copy belongs to the pool, and gives itself back there.
  bool IsPooledObject = false;
  /// When the copy is given back.
  virtual void Deactivate() {}
  /// Each time the copy is taken: it starts the copy's life.
  virtual void Activate(const PoolTemplate& templateObject) = 0;
};

/// What copies are made from: a name, and how one copy is built under a parent.
struct PoolTemplate {
  std::string name;
  std::function<Node&(Node& parent)> build;
};

}  // namespace verdantOrb
