// The planet of a scene: a lit globe that shows the four layers through its material, spins, glows with
// its air, and turns a tap into a day.
#pragma once

#include "core/data/DataListeners.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TouchSphere.h"
#include "planet/view/PlanetsConfig.h"

namespace verdantOrb {

class Planet3D : public engine::TouchSphere, public IParameterListener {
 public:
  /// Seconds of each layer tween.
  static constexpr float kLayerSeconds = 2;

  /// The planet object made from a planet's look, as a child of `parent`.
  static Planet3D& Spawn(Node& parent, const PlanetLook& look);

  explicit Planet3D(const PlanetLook& look);

  void OnPointerClick(Vec2 point) override;
  void OnPointerDown(Vec2 point) override;
  void OnPointerUp(Vec2 point) override;
  void OnParameterChange(ParameterType /*parameterType*/, ParameterValue /*newValue*/) override {}
  void OnChangeLayerPlanet(const Live<InfoLayer>& infoLayer) override { SetLayerPlanet(infoLayer); }

  /// Listens to the store's parameters from now on, and shows the layers.
  virtual void Init(const Live<InfoLayer>& infoLayer);
  /// Keeps the record, clamps its layers to [0, 1] in the record itself, and shows them.
  void SetLayerPlanet(const Live<InfoLayer>& layers);
  /// Moves the material toward the layers shown over two seconds, in place of its running tweens.
  virtual void ApplyLayerPlanet();
  /// Finds the renderer's own instance of the planet material.
  virtual void CreateNewMaterials();
  virtual void RotatePlanet();

  /// A tap, outside the main menu: the game root hands it to the day clock.
  Signal<> onDayClick;

  Node& planet;
  float speedRotate;
  Vec3 clickPos;
  engine::Material planetMaterial;
  engine::MeshRenderer& planetMeshRenderer;
  engine::Material* newMaterialPlanet = nullptr;
  Live<InfoLayer> currentLayerPlanet;
  Color defaultColor;
  Color badColor;
  Color currentColor;
  std::string buttonClickAudioClip = "tap";

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  engine::MeshRenderer& haloRenderer;
  bool isListening = false;
};

}  // namespace verdantOrb
