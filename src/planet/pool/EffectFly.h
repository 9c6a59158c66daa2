// A coin or crystal that pops up where a reward is earned and flies to its counter, then gives itself back
// to the pool. The caller sets where it flies to; the counter learns of its landing through `onLanded`.
#pragma once

#include "engine/ui/Widget.h"
#include "planet/pool/ObjectsPool.h"

namespace verdantOrb {

class EffectFly : public Component, public IPoolObject {
 public:
  /// Seconds from taking it to the start of its flight, and of the flight until it is given back.
  static constexpr double kPopSeconds = 0.4;
  static constexpr double kFlySeconds = 1;

  /// A template of coins for the money counter, and one of crystals for the crystal counter, from their
  /// layouts.
  static std::shared_ptr<const PoolTemplate> MoneyTemplate();
  static std::shared_ptr<const PoolTemplate> CrystalTemplate();

  EffectFly();

  /// It starts at the taken copy's position, whose x and y are a canvas point.
  void Activate(const PoolTemplate& templateObject) override;
  /// A copy given back early stops on its way, unheard.
  void Deactivate() override;

  /// Where it flies to, in canvas units.
  Vec2 flyTarget{0};
  std::string openScreenAudioClip = "coin";
  /// When it reaches `flyTarget`.
  Signal<> onLanded;

 private:
  Routine Fly();
  void Release();

  engine::Widget& coin;
  RoutineHandle release;
};

}  // namespace verdantOrb
