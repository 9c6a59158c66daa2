#include "planet/view/SatelliteObject.h"

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Clock.h"

namespace verdantOrb {
namespace {

using engine::Dice;
using engine::Material;
using engine::MeshRenderer;
using engine::MeshShape;
using engine::Node;

constexpr engine::Color kHullColour{0.86f, 0.68f, 0.30f, 1};
constexpr engine::Color kPanelColour{0.16f, 0.34f, 0.78f, 1};

Material CraftMaterial(engine::Color colour, float cells) {
  Material material("SatelliteMaterial", "satellite");
  material.Colour("baseColour") = colour;
  material.Float("cells") = cells;
  return material;
}

/// A flat panel seen from both sides: two quads back to back.
void AddPanel(Node& craft, float side) {
  Node& panel = craft.AddChild("panel");
  panel.position = Vec3(side * 0.105f, 0, 0);
  panel.scale = Vec3(0.06f, 0.022f, 1);
  const Material material = CraftMaterial(kPanelColour, 1);
  panel.AddChild("front").Add<MeshRenderer>(MeshShape::Quad, material);
  Node& back = panel.AddChild("back");
  back.rotation = engine::Turn(180, engine::kUp);
  back.Add<MeshRenderer>(MeshShape::Quad, material);
}

}  // namespace

void SatelliteFlyAnimator::OnUpdate() {
  node.Rotate(engine::Clock().Delta() * kTumbleSpeed * multiplierRotate, engine::kUp);
}

SatelliteObject& SatelliteObject::Spawn(Node& parent, engine::Quat rotation) {
  Node& pivot = parent.AddChild("satellite");
  pivot.rotation = rotation;
  Node& craft = pivot.AddChild("craft");
  craft.position = Vec3(0, kOrbitRadius, 0);
  Node& hull = craft.AddChild("hull");
  hull.scale = Vec3(0.032f, 0.032f, 0.045f);
  hull.Add<MeshRenderer>(MeshShape::Sphere, CraftMaterial(kHullColour, 0));
  Node& dish = craft.AddChild("dish");
  dish.position = Vec3(0, 0.03f, 0);
  dish.scale = Vec3(0.018f, 0.006f, 0.018f);
  dish.Add<MeshRenderer>(MeshShape::Sphere, CraftMaterial(engine::Color(0.92f, 0.94f, 0.97f, 1), 0));
  AddPanel(craft, -1);
  AddPanel(craft, 1);
  auto& satellite = pivot.Add<SatelliteObject>();
  satellite.flyAnimator = &craft.Add<SatelliteFlyAnimator>();
  return satellite;
}

void SatelliteObject::Init() {
  rotateVector = Dice().Fraction() > 0.5f ? engine::kForward : -engine::kForward;
  speedRotate = Dice().Range(speedVector.x, speedVector.y);
  multiplierRotate = Dice().Fraction() > 0.5f ? 1.f : -1.f;
  if (flyAnimator) flyAnimator->multiplierRotate = multiplierRotate;
}

void SatelliteObject::ReInit() {
  if (flyAnimator) flyAnimator->multiplierRotate = multiplierRotate;
}

void SatelliteObject::Rotate() {
  if (!IsActive()) return;
  node.Rotate(engine::Clock().Delta() * speedRotate, rotateVector);
}

}  // namespace verdantOrb
