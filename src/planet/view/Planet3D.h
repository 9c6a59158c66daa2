// The planet of a scene: a lit globe that shows the four layers through its material, spins, glows with
// its air, and turns a tap into a day.
#pragma once

#include "core/data/DataListeners.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TouchSphere.h"
#include "planet/defense/DefenseListeners.h"
#include "planet/view/PlanetsConfig.h"
#include "planet/view/SatelliteObject.h"

namespace verdantOrb {

class ObjectsPool;
class RocketDefenseFly;
struct PoolTemplate;

struct EventLevel;
struct DefaultModeEventLevel;

class Planet3D : public engine::TouchSphere, public IParameterListener {
 public:
  /// Seconds of each layer tween.
  static constexpr float kLayerSeconds = 2;
  /// The renderer layer of the planet itself, its body and halo, without what flies round it: a view that
  /// shows the planet alone draws only this.
  static constexpr uint32_t kBodyLayer = 2;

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

  // The defences on the planet, in PlanetDefences.cpp.
  /// Shows `count` satellites, reusing those made before and making the rest; none for 0 or less.
  void CreateSatellite(int count);
  /// Hides every satellite; they stay for reuse.
  void DeleteSatellite();
  virtual void RotateSatellite();
  /// Raises the bubble unless it is up or an item blocks it.
  void StartShield();
  void StopShield();
  /// Also takes a raised bubble down; lifting the block leaves it down until the shield stage raises it.
  void BlockShield(bool isBlock);
  bool IsActiveShield() const { return isShield && !IsBlockShield; }
  void ActivatePlantProtection();
  void DeactivatePlantProtection() { isPlantProtectionActivity = false; }
  const std::vector<SatelliteObject*>& SatelliteList() const { return satelliteList; }

  // The effects of running events, in PlanetEvents.cpp; a planet of its own kind shows them.
  virtual void EnableEvent(EventPlayerType /*type*/, const EventLevel& /*level*/) {}
  virtual void DisableEvent(EventPlayerType /*type*/) {}
  virtual void EnableEvent(EventGameType /*type*/, const DefaultModeEventLevel& /*level*/) {}
  virtual void DisableEvent(EventGameType /*type*/) {}

  // The defence rockets and the hit marks, in PlanetRockets.cpp.
  /// Launches a defence rocket along the path, unless an item blocks rockets; its flight takes
  /// `speedRocket` seconds, and two at least.
  void StartRocket(float speedRocket);
  /// Makes a rocket targetable, once; the rocket listeners are told.
  void AddRocket(RocketDefenseFly& rocket);
  void RemoveRocket(RocketDefenseFly& rocket);
  /// A rocket at the end of its path: with `isDamage` the player events are blocked for 15 days.
  void DestroyRocket(RocketDefenseFly& rocket, bool isDamage);
  /// The first targetable rocket, or null.
  Node* GetRocket() const;
  const std::vector<RocketDefenseFly*>& RocketList() const { return rocketList; }
  /// Rockets already in flight go on.
  void BlockRocket(bool isBlock) { IsBlockRocket = isBlock; }
  /// A hit mark where the gun's shots land.
  void ShowHit();

  /// A tap, outside the main menu: the game root hands it to the day clock.
  Signal<> onDayClick;
  /// A defence rocket arrived: the player events are to be blocked for that many days.
  Signal<int> onBlockEvents;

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

  /// A tutorial step the defences ask for while it is not completed; the tips show it when none is shown.
  Signal<StepTutorEnum> onTipWanted;
  /// The defence controller's rocket listeners, handed over by the game root: told when a defence rocket
  /// joins or leaves the targetable list.
  const engine::ListenerList<IRocketState>* rocketListeners = nullptr;
  /// Parent and spawn point of the satellites, at the planet's centre.
  Node& trajectories = node.AddChild("trajectories");
  /// Every satellite made so far, shown or not.
  std::vector<SatelliteObject*> satelliteList;
  int countSatellite = 0;
  /// The bubble, tagged "Shield"; hidden and at scale 0 while down.
  Node& shieldTransform = MakeShieldBubble(node);
  Vec3 needShieldSize{1.17f};
  std::string showShieldClip = "shield";
  bool isShield = false;
  bool IsBlockShield = false;
  bool isPlantProtectionActivity = false;
  /// The pool of rockets and hit marks, and their templates; handed over with the scene's weapons.
  ObjectsPool* weaponsPool = nullptr;
  std::shared_ptr<const PoolTemplate> hit;
  std::shared_ptr<const PoolTemplate> rocketTemplate;
  Node* hitParentTransform = nullptr;
  Vec3 hitPosVector3{0, 0, 1};
  Vec3 hitEulerAnglesVector3{0};
  /// The rockets' flight path, in order.
  std::vector<Node*> pathRocketList;
  /// Defence rockets that may be targeted now.
  std::vector<RocketDefenseFly*> rocketList;
  bool IsBlockRocket = false;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static Node& MakeShieldBubble(Node& planetRoot);

  engine::MeshRenderer& haloRenderer;
  bool isListening = false;
};

}  // namespace verdantOrb
