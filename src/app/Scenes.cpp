#include "app/Scenes.h"

#include "app/LoadingScene.h"
#include "app/ManagersCreator.h"
#include "core/game/GameManager.h"
#include "core/helpers/CustomToast.h"
#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessage.h"
#include "core/screens/ScreenMessageExit.h"
#include "engine/files/Config.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutFile.h"
#include "game/MainMenuGame.h"
#include "game/VerdantGame.h"
#include "platform/ads/DeviceAds.h"
#include "platform/gameservice/ScreenServiceAchievements.h"
#include "screens/common/SpaceBackdrop.h"
#include "screens/menu/ScreenMenu.h"
#include "screens/menu/ScreenSetting.h"
#include "services/ads/AdmobController.h"
#include "services/ads/Bannerzone.h"
#include "services/ads/FakeAdsPanel.h"
#include "services/consent/PolicyManager.h"
#include "services/rateus/RateUsManager.h"

namespace verdantOrb {
namespace {

using namespace engine;  // NOLINT(google-build-using-namespace)

/// The sky at the bottom, the scene's screens above it, and an overlay for toasts above everything.
Canvas& AddCanvasWithSky(Node& root) {
  auto& overlay = root.AddChild("Overlay").Add<Canvas>(Canvas::kDefaultOrder + 100);
  LoadLayout("Toast", overlay.Root()).Add<CustomToast>();
  auto& canvas = root.AddChild("Canvas").Add<Canvas>();
  canvas.Root().AddChild<SpaceBackdrop>();
  return canvas;
}

void BuildConsent(Node& root) {
  using namespace PolicyPopup;  // NOLINT(google-build-using-namespace)
  Canvas& canvas = AddCanvasWithSky(root);
  Widget& screen = LoadLayout("PolicyScreen", canvas.Root());
  auto& portrait = screen.Find("windowPortrait").Add<PolicyWindow>();
  auto& landscape = screen.Find("windowLandscape").Add<PolicyWindow>();
  auto config = LoadConfig<PolicyConfig>("config/policy.json");
  auto& view = root.AddChild("PolicyView")
                   .Add<PolicyView>(&landscape, &portrait, screen.Find<Widget>("transition"),
                                    config.transitionsDuration);
  root.AddChild("PolicyManager")
      .Add<PolicyManager>(std::move(config), view, QTools::QLocalizationManager::Instance());
}

/// The screens of a scene, made from their layouts above the sky.
GUIController& AddScreens(Canvas& canvas, std::vector<GUIController::ScreenTemplate> templates) {
  auto& screensRoot = canvas.Root().AddChild<Widget>("screens");
  auto& controller = canvas.node.AddChild("GUIController").Add<GUIController>(screensRoot);
  controller.screenPrefabs = std::move(templates);
  controller.CreateScreens();
  screensRoot.Add<Bannerzone>();
  if (auto* rateUs = controller.FoundScreen<RateUsManager>()) {
    ScreenSetting::onRateUs.Connect(*rateUs,
                                    [](StateGameEnum state) { RateUsManager::ShowRateUsWindows(state); });
  }
  return controller;
}

/// The advertising controller with the device's ads and the debug builds' fake ad; a later scene's copy
/// gives way to the first.
void AddAdvertising(Node& root) {
  Node& ads = root.AddChild("AdmobController");
  auto& adCanvas = ads.AddChild("AdCanvas").Add<Canvas>(Canvas::kDefaultOrder + 300);
  LoadLayout("FakeAdsPanel", adCanvas.Root()).Add<FakeAdsPanel>();
  auto& device = ads.AddChild("DeviceAds").Add<DeviceAds>();
  ads.Add<AdmobController>(LoadConfig<AdsConfig>("config/ads.json"), device);
}

/// The loading view covers the scene until its loading path is done.
void AddLoadingView(Node& root, bool isFakeLoading) {
  auto& canvas = root.AddChild("LoadingCanvas").Add<Canvas>(Canvas::kDefaultOrder + 50);
  LoadLayout("LoadingView", canvas.Root()).Add<LoadingScene>(isFakeLoading);
}

void BuildMenu(Node& root) {
  // First, so that the managers exist before anything else of the scene asks for them.
  root.AddChild("ManagersCreator").Add<ManagersCreator>(LoadConfig<BootstrapConfig>("config/bootstrap.json"));
  Canvas& canvas = AddCanvasWithSky(root);
  GUIController& screens =
      AddScreens(canvas, {GUIController::Template<ScreenMenu>("ScreenMenu"),
                          GUIController::Template<ScreenSetting>("ScreenSetting"),
                          GUIController::Template<ScreenMessage>("ScreenMessage"),
                          GUIController::Template<ScreenMessageExit>("ScreenMessageExit"),
                          GUIController::Template<ScreenServiceAchievements>("ScreenServiceAchievements"),
                          GUIController::Template<RateUsManager>("RateUsManager")});
  screens.ShowScreen<ScreenMenu>(false);
  AddAdvertising(root);
  root.AddChild("MainMenuGame").Add<MainMenuGame>();
  AddLoadingView(root, false);
}

void BuildLoading(Node& root) {
  AddCanvasWithSky(root);
  AddLoadingView(root, false);
}

void BuildGame(Node& root) {
  Canvas& canvas = AddCanvasWithSky(root);
  AddScreens(canvas, {GUIController::Template<ScreenMenu>("ScreenMenu"),
                      GUIController::Template<ScreenSetting>("ScreenSetting"),
                      GUIController::Template<ScreenMessage>("ScreenMessage"),
                      GUIController::Template<ScreenMessageExit>("ScreenMessageExit"),
                      GUIController::Template<ScreenServiceAchievements>("ScreenServiceAchievements"),
                      GUIController::Template<RateUsManager>("RateUsManager")});
  AddAdvertising(root);
  root.AddChild("VerdantGame").Add<VerdantGame>();
  AddLoadingView(root, true);
}

}  // namespace

void RegisterScenes(SceneTree& scenes) {
  scenes.Register(kConsentScene, BuildConsent);
  scenes.Register(kMenuScene, BuildMenu);
  scenes.Register(kLoadingScene, BuildLoading);
  scenes.Register(LoadingScene::GAME_SCENE_NAME, BuildGame);
}

}  // namespace verdantOrb
