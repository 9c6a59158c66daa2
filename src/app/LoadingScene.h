// The loading view of a scene, and the three ways it loads: the menu's first show, the game scene's
// staged start, and the "loading" scene that carries the game from one scene to the other.
#pragma once

#include "core/Common.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "planet/view/Planet3D.h"

namespace verdantOrb {

class LoadingScene : public Component {
 public:
  static constexpr const char* MENU_SCENE_NAME = "menu";
  static constexpr const char* GAME_SCENE_NAME = "game";

  /// Sits on the root of the loading view's layout. With a spawn point, it makes the preview planet there.
  explicit LoadingScene(bool isFakeLoading, Node* spawnPlanet = nullptr,
                        std::shared_ptr<const PlanetsConfig> planetsConfig = {});

  Routine LoadGame();
  /// "30%" for a bar at 0.3.
  void UpdatePercentsText(float value);
  /// The bar's value as a percentage in the general number form: "30%" for 0.3, "15.3%" for 0.153.
  static std::string PercentsText(float value);
  /// The preview planet, or null; in the game scene it becomes the game's planet.
  Planet3D* LoadPlanet() const { return currentPlanet.Get(); }

  bool isFakeLoading;
  std::string keyLoading = "Loading";

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Routine LoadMenuView();
  Routine LoadGameView();
  Routine LoadScene();
  void Finish() { node.SetActive(false); }
  void ShowEntryInterstitial();
  /// The layers of the saved last day on the preview planet.
  void ShowPlanetLayers();

  Widget& panelBack;
  Label* loadingPercentsText;
  Label& loadingText;
  Widget* panelMessage;
  Widget& loadingCanvasGroup;
  Slider& progressSlider;
  bool isFollowingLoad = false;
  Node* spawnPlanet;
  std::shared_ptr<const PlanetsConfig> planetsConfig;
  Handle<Planet3D> currentPlanet;
};

}  // namespace verdantOrb
