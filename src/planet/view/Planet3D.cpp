/*
 * Builds the globe and its halo, and turns the layer record into material values. Init registers
 * with the DataManager and applies the first record; later records arrive through
 * OnChangeLayerPlanet and take the same path, SetLayerPlanet and then ApplyLayerPlanet. The tweens
 * write to newMaterialPlanet, the renderer's instance, and each update copies its air value to the
 * halo. Pointer events shift the body and raise onDayClick.
 */
#include "planet/view/Planet3D.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "planet/view/PlanetEvents.h"

namespace verdantOrb {
namespace {

using engine::Blending;
using engine::Material;
using engine::MeshRenderer;
using engine::MeshShape;

Material PlanetMaterial(const PlanetLook& look) {
  Material material("PlanetMaterial", "planet");
  material.textures = {{"dayMap", look.dayMap}, {"nightMap", look.nightMap}, {"noiseMap", look.noiseMap}};
  material.Float("cloudDrift") = look.cloudDrift;
  // The clean planet until the first layers arrive.
  material.Float("Earth_Clearness") = 2;
  material.Float("Water_Clearness") = 0;
  material.Float("Air_Clearness") = 1;
  material.Colour("Cloud_Color") = look.defaultColor;
  return material;
}

Material HaloMaterial(const PlanetLook& look) {
  Material material("HaloMaterial", "halo");
  material.blending = Blending::Additive;
  // The disc is scaled by haloScale, so the reciprocal is the planet's share of it: a scale of
  // 1.25 gives 0.8. The scale must not be 0.
  material.Float("planetShare") = 1 / look.haloScale;
  material.Float("strength") = look.haloStrength;
  material.Float("Air_Clearness") = 1;
  return material;
}

}  // namespace

Planet3D& Planet3D::Spawn(Node& parent, const PlanetLook& look) {
  Node& root = parent.AddChild("planet");
  root.tag = "Planet";
  return root.Add<PlanetEarth3D>(look);
}

// Members initialise in declaration order, so planet and planetMaterial must stay declared ahead
// of planetMeshRenderer, which is built from both.
Planet3D::Planet3D(const PlanetLook& look)
    : planet(node.AddChild("body")),
      speedRotate(look.speedRotate),
      clickPos(look.clickPos),
      planetMaterial(PlanetMaterial(look)),
      planetMeshRenderer(planet.Add<MeshRenderer>(MeshShape::Sphere, planetMaterial)),
      defaultColor(look.defaultColor),
      badColor(look.badColor),
      currentColor(look.defaultColor),
      haloRenderer(node.AddChild("halo").Add<MeshRenderer>(MeshShape::Disc, HaloMaterial(look))) {
  // Longitude 0 faces the camera (+z) unturned.
  planet.rotation = engine::Turn(-look.startLongitude, engine::kUp);
  haloRenderer.node.scale = Vec3(look.haloScale);
  haloRenderer.facesCamera = true;
  planetMeshRenderer.layers = haloRenderer.layers = MeshRenderer::kDefaultLayer | kBodyLayer;
  // Inside a constructor this virtual call runs Planet3D's own version, even when a derived class
  // overrides it.
  CreateNewMaterials();
}

void Planet3D::CreateNewMaterials() { newMaterialPlanet = planetMeshRenderer.InstanceOf(planetMaterial); }

void Planet3D::Init(const Live<InfoLayer>& infoLayer) {
  DataManager::Instance().AddParameterListener(*this);
  isListening = true;
  SetLayerPlanet(infoLayer);
}

void Planet3D::SetLayerPlanet(const Live<InfoLayer>& layers) {
  currentLayerPlanet = layers;
  // A null record is kept, but the planet goes on showing its last look.
  if (!layers) return;
  for (float* layer : {&layers->LayerGround, &layers->LayerWater, &layers->LayerClouds, &layers->LayerAir}) {
    *layer = Clamp01(*layer);
  }
  ApplyLayerPlanet();
}

void Planet3D::ApplyLayerPlanet() {
  if (!newMaterialPlanet || !currentLayerPlanet) return;
  Material& material = *newMaterialPlanet;
  const InfoLayer& layers = *currentLayerPlanet;
  Tweens().Stop(material);
  // Clouds at 1 give defaultColor, at 0 badColor, and at 0.25 a colour a quarter of the way from
  // bad to default. currentColor takes the target at once, while the material needs kLayerSeconds
  // to reach it.
  currentColor = glm::mix(badColor, defaultColor, layers.LayerClouds);
  // Ground and water run from 0 to 2 in the material, so a layer of 0.75 becomes 1.5; air keeps
  // its 0 to 1 range. Separate chains let all four values move together.
  Animate(material).To(material.Float("Earth_Clearness"), 2 * layers.LayerGround, kLayerSeconds);
  Animate(material).To(material.Float("Water_Clearness"), 2 * layers.LayerWater, kLayerSeconds);
  Animate(material).To(material.Colour("Cloud_Color"), currentColor, kLayerSeconds);
  Animate(material).To(material.Float("Air_Clearness"), layers.LayerAir, kLayerSeconds);
}

void Planet3D::RotatePlanet() { planet.Rotate(Clock().Delta() * speedRotate, engine::kUp); }

void Planet3D::OnUpdate() {
  RotatePlanet();
  RotateSatellite();
  // The halo is the same air as the planet's rim.
  if (newMaterialPlanet) {
    haloRenderer.materials.front().Float("Air_Clearness") = newMaterialPlanet->Float("Air_Clearness");
  }
}

void Planet3D::OnPointerClick(Vec2 /*point*/) {
  // The sound comes before the menu test, so a tap in the main menu is heard but starts no day.
  if (!buttonClickAudioClip.empty()) Sounds().Play(buttonClickAudioClip);
  if (GameManager::IsAwake() && GameManager::Instance().CurrentStateGame == StateGameEnum::MainMenu) return;
  onDayClick();
}

// Only the body moves; the halo, satellites and bubble hang from the root and stay put.
void Planet3D::OnPointerDown(Vec2 /*point*/) { planet.position = clickPos; }

void Planet3D::OnPointerUp(Vec2 /*point*/) { planet.position = Vec3(0); }

void Planet3D::OnDestroy() {
  // A planet that never went through Init has nothing to unregister.
  if (isListening && DataManager::IsAwake()) DataManager::Instance().RemoveParameterListener(*this);
}

}  // namespace verdantOrb
