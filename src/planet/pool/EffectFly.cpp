/*
 * Plays one reward flight on a pooled widget. Activate resets the copy and starts a routine that
 * pops it up, flies it to its target and hands it back. Deactivate cuts a flight short by stopping
 * both the routine and the widget's tweens.
 */
#include "planet/pool/EffectFly.h"

#include "engine/ui/LayoutFile.h"

namespace verdantOrb {
namespace {

std::shared_ptr<const PoolTemplate> FlyTemplate(std::string layout) {
  // The lambda holds its own copy of the path, since the template outlives this call.
  return std::make_shared<const PoolTemplate>(PoolTemplate{layout, [layout](Node& parent) -> Node& {
                                                             Widget& coin =
                                                                 engine::LoadLayout(layout, parent);
                                                             coin.Add<EffectFly>();
                                                             return coin;
                                                           }});
}

constexpr float kPopScale = 1.25f;

}  // namespace

std::shared_ptr<const PoolTemplate> EffectFly::MoneyTemplate() {
  static const auto money = FlyTemplate("components/FlyMoney");
  return money;
}

std::shared_ptr<const PoolTemplate> EffectFly::CrystalTemplate() {
  static const auto crystal = FlyTemplate("components/FlyCrystal");
  return crystal;
}

EffectFly::EffectFly() : coin(dynamic_cast<Widget&>(node)) { coin.pivot = Vec2(0.5f); }

void EffectFly::Activate(const PoolTemplate& /*templateObject*/) {
  // A reused copy may still have tweens running, and they would write over the values set below.
  release.Stop();
  Tweens().Stop(coin);
  coin.offset = Vec2(node.position);
  coin.scale = Vec3(0);
  coin.alpha = 1;
  release = StartRoutine(Fly());
}

void EffectFly::Deactivate() {
  release.Stop();
  Tweens().Stop(coin);
}

Routine EffectFly::Fly() {
  Animate(coin).To(coin.scale, Vec3(kPopScale), static_cast<float>(kPopSeconds), engine::Ease::OutBack);
  co_await Seconds(kPopSeconds);
  if (!openScreenAudioClip.empty()) Sounds().Play(openScreenAudioClip);
  // The flight takes 0.85 s of the 1 s waited below, so `onLanded` comes 0.15 s before the copy is
  // given back. If the flight outlasted the wait, Deactivate would stop it unheard.
  const auto flight = static_cast<float>(kFlySeconds * 0.85);
  Animate(coin).To(coin.offset, flyTarget, flight, engine::Ease::InOutSine).Then([this] { onLanded(); });
  Animate(coin).Wait(flight * 0.6f).To(coin.scale, Vec3(0.7f), flight * 0.4f, engine::Ease::InSine);
  co_await Seconds(kFlySeconds);
  Release();
}

void EffectFly::Release() {
  // Emptied first, so that Deactivate's Stop has no hold on the routine still running this call.
  release = {};  // Ends with this step of its own routine.
  if (auto* pool = node.Parent() ? node.Parent()->Get<ObjectsPool>() : nullptr) {
    pool->DestroyFromPool(node);
  } else {
    node.Destroy();
  }
}

}  // namespace verdantOrb
