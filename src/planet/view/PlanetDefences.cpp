// The planet's side of its defences: the satellites, the shield bubble and the plant-protection flag.
#include "core/data/DataManager.h"
#include "planet/view/Planet3D.h"

namespace verdantOrb {
namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::MeshShape;

constexpr float kShieldSeconds = 0.2f;
constexpr float kShieldClipVolume = 0.5f;
/// After the halo, which it lies over.
constexpr int kShieldQueue = 1;

// Asks again on each call until the step is completed; without a DataManager it stays silent.
void AskTip(Signal<StepTutorEnum>& onTipWanted, StepTutorEnum step) {
  if (DataManager::IsAwake() && !DataManager::Instance().IsCompletedTutor(step)) onTipWanted(step);
}

}  // namespace

// Runs as a member initialiser of Planet3D, so it is static and works only on the node it is
// given. The bubble starts hidden at scale 0, the same state StopShield ends in.
Node& Planet3D::MakeShieldBubble(Node& planetRoot) {
  Node& bubble = planetRoot.AddChild("shield");
  bubble.tag = "Shield";
  Material material("ShieldMaterial", "shield");
  material.blending = engine::Blending::Translucent;
  material.Colour("shieldColour") = Color(0.38f, 0.78f, 1, 1);
  auto& renderer = bubble.Add<MeshRenderer>(MeshShape::Sphere, material);
  renderer.queue = kShieldQueue;
  bubble.scale = Vec3(0);
  bubble.SetActive(false);
  return bubble;
}

void Planet3D::DeleteSatellite() {
  for (SatelliteObject* satellite : satelliteList) satellite->node.SetActive(false);
}

void Planet3D::CreateSatellite(int count) {
  DeleteSatellite();
  if (count <= 0) {
    countSatellite = count;
    return;
  }
  const auto hasHidden = [this] {
    return std::ranges::any_of(satelliteList,
                               [](const SatelliteObject* s) { return !s->node.IsActiveSelf(); });
  };
  for (int i = 0; i < count; ++i) {
    // Everything was hidden above and is shown again from the front, so entry i is still hidden
    // while i is below the list's size. With two made and a count of 3, passes 0 and 1 reuse and
    // pass 2 spawns. A new satellite must come out shown: a hidden one would send the next pass to
    // an index past the end.
    if (!hasHidden()) {
      SatelliteObject& satellite =
          SatelliteObject::Spawn(trajectories, Dice().Rotation(), *SatelliteLook::Shared());
      satellite.Init();
      satelliteList.push_back(&satellite);
    } else {
      SatelliteObject& satellite = *satelliteList[static_cast<size_t>(i)];
      satellite.node.SetActive(true);
      satellite.ReInit();
    }
  }
  countSatellite = count;
  if (!satelliteList.empty()) AskTip(onTipWanted, StepTutorEnum::Step7);
}

void Planet3D::RotateSatellite() {
  for (SatelliteObject* satellite : satelliteList) satellite->Rotate();
}

void Planet3D::StartShield() {
  if (isShield || IsBlockShield) return;
  // Set before the bubble has grown, so IsActiveShield is true from the first moment of the
  // animation.
  isShield = true;
  Reanimate(shieldTransform)
      .To(shieldTransform.scale, Vec3(0), 0)
      .Then([this] {
        shieldTransform.SetActive(true);
        for (SatelliteObject* satellite : satelliteList) satellite->Activate(true);
        AskTip(onTipWanted, StepTutorEnum::Step8);
      })
      .To(shieldTransform.scale, needShieldSize, kShieldSeconds, engine::Ease::OutBack);
  if (!showShieldClip.empty()) Sounds().Play(showShieldClip, kShieldClipVolume);
}

void Planet3D::StopShield() {
  if (!isShield) return;
  // The shield stops counting at once, but the satellites are told and the bubble is hidden only
  // after the shrink of kShieldSeconds.
  isShield = false;
  Reanimate(shieldTransform)
      .To(shieldTransform.scale, needShieldSize, 0)
      .To(shieldTransform.scale, Vec3(0), kShieldSeconds, engine::Ease::InQuad)
      .Then([this] {
        for (SatelliteObject* satellite : satelliteList) satellite->Activate(false);
        shieldTransform.SetActive(false);
      });
}

void Planet3D::BlockShield(bool isBlock) {
  IsBlockShield = isBlock;
  // Called for either value of isBlock; it returns at once when the shield is down.
  StopShield();
}

void Planet3D::ActivatePlantProtection() {
  // Repeated calls while active ask for no further tip.
  if (isPlantProtectionActivity) return;
  isPlantProtectionActivity = true;
  AskTip(onTipWanted, StepTutorEnum::Step9);
}

}  // namespace verdantOrb
