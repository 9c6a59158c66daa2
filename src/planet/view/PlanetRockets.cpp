// The planet's side of the defence rockets and of the gun's hits: the launch, the list of rockets the guns
// may target, the arrival, and the hit marks.
#include <algorithm>

#include "planet/pool/MaterialHit.h"
#include "planet/pool/ObjectsPool.h"
#include "planet/view/Planet3D.h"
#include "planet/view/RocketZones.h"
#include "planet/weapons/Projectiles.h"

namespace verdantOrb {
namespace {

/// Short enough flights would end before the rocket can be seen, let alone shot; late days ask for them.
constexpr float kLeastRocketSeconds = 2;
constexpr int kBlockDaysOnArrival = 15;

}  // namespace

void Planet3D::StartRocket(float speedRocket) {
  if (IsBlockRocket || !weaponsPool || !rocketTemplate || pathRocketList.empty()) return;
  std::vector<Vec3> path;
  path.reserve(pathRocketList.size());
  for (const Node* point : pathRocketList) path.push_back(point->WorldPosition());
  Node* copy =
      weaponsPool->InstantiateFromPool(rocketTemplate, path.front(), kNoRotation, PoolType::DefenseRocket);
  if (!copy) return;
  if (auto* rocket = copy->Get<RocketDefenseFly>())
    rocket->Init(std::max(speedRocket, kLeastRocketSeconds), path);
}

void Planet3D::AddRocket(RocketDefenseFly& rocket) {
  // A rocket that has exploded or arrived is no target.
  if (!rocket.IsFlying() || std::ranges::find(rocketList, &rocket) != rocketList.end()) return;
  rocketList.push_back(&rocket);
  const int count = static_cast<int>(rocketList.size());
  if (rocketListeners) rocketListeners->Tell(&IRocketState::CreateRocket, count);
}

void Planet3D::RemoveRocket(RocketDefenseFly& rocket) {
  const auto found = std::ranges::find(rocketList, &rocket);
  if (found == rocketList.end()) return;
  rocketList.erase(found);
  const int count = static_cast<int>(rocketList.size());
  if (rocketListeners) rocketListeners->Tell(&IRocketState::DestroyRocket, count);
}

void Planet3D::DestroyRocket(RocketDefenseFly& /*rocket*/, bool isDamage) {
  if (isDamage) onBlockEvents(kBlockDaysOnArrival);
}

Node* Planet3D::GetRocket() const { return rocketList.empty() ? nullptr : &rocketList.front()->node; }

void Planet3D::ShowHit() {
  if (!weaponsPool || !hit) return;
  Node* mark = weaponsPool->InstantiateFromPool(hit, hitPosVector3, engine::FromEuler(hitEulerAnglesVector3),
                                                PoolType::HitEffect);
  if (!mark) return;
  if (hitParentTransform) mark->SetParent(*hitParentTransform);
  mark->position = hitPosVector3;
  mark->SetWorldRotation(engine::FromEuler(hitEulerAnglesVector3));
  mark->scale = Vec3(1);
}

void RocketActivate::OnContact(const engine::Contact& contact) {
  if (auto* rocket = contact.OtherNode().Get<RocketDefenseFly>()) planet.AddRocket(*rocket);
}

void RocketDeactivate::OnContact(const engine::Contact& contact) {
  if (auto* rocket = contact.OtherNode().Get<RocketDefenseFly>()) planet.RemoveRocket(*rocket);
}

}  // namespace verdantOrb
