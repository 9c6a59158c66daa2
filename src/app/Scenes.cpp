/*
 * Builds the node tree of the consent, menu, loading and game scenes from layouts and config
 * files. RegisterScenes hands one builder per scene to the scene tree, and the builders share the
 * helpers above them for sky, screens, tips, ads and the loading view. Order matters within a
 * builder: components are passed by reference or pointer to those made after them, and the planet
 * exists only once AddLoadingView has returned. Canvas orders are offsets from
 * Canvas::kDefaultOrder: effects 20, tips 40, loading view 50 with its planet at 51, toasts 100,
 * ads 300.
 */
#include "app/Scenes.h"

#include "app/LoadingScene.h"
#include "app/ManagersCreator.h"
#include "app/TutorialRoutes.h"
#include "core/game/GameManager.h"
#include "core/helpers/CustomToast.h"
#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessage.h"
#include "core/screens/ScreenMessageExit.h"
#include "core/screens/SituationalTips.h"
#include "engine/files/Config.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutFile.h"
#include "game/MainMenuGame.h"
#include "game/VerdantGame.h"
#include "planet/pool/ObjectsPool.h"
#include "planet/view/PlanetView.h"
#include "platform/ads/DeviceAds.h"
#include "platform/gameservice/ScreenServiceAchievements.h"
#include "screens/achievements/ScreenAchievement.h"
#include "screens/achievements/ScreenNotificationAchievement.h"
#include "screens/bars/ScreenBottomBar.h"
#include "screens/bars/ScreenTopBar.h"
#include "screens/boxes/ScreenGetRewardBox.h"
#include "screens/boxes/ScreenInfoBox.h"
#include "screens/common/SpaceBackdrop.h"
#include "screens/dailybonus/ScreenDailyBonus.h"
#include "screens/defense/ScreenInfoDefense.h"
#include "screens/end/ScreenLose.h"
#include "screens/end/ScreenWin.h"
#include "screens/events/EventsTab.h"
#include "screens/events/ScreenEvents.h"
#include "screens/events/ScreenInfoEvent.h"
#include "screens/game/ScreenGame.h"
#include "screens/gun/ScreenInfoMission.h"
#include "screens/gun/ScreenModeDestroyer.h"
#include "screens/menu/ScreenMenu.h"
#include "screens/menu/ScreenSetting.h"
#include "screens/shop/ScreenInfoMode.h"
#include "screens/shop/ScreenNotEnoughMoney.h"
#include "screens/shop/ScreenShop.h"
#include "screens/storage/ScreenCreateItem.h"
#include "screens/storage/ScreenInfoItem.h"
#include "screens/storage/ScreenStorage.h"
#include "screens/upgrades/ScreenInfoUpgrade.h"
#include "screens/upgrades/ScreenModificators.h"
#include "screens/upgrades/ScreenUpgradeBonus.h"
#include "screens/wheel/ScreenFortuneWheel.h"
#include "screens/wheel/ScreenInfoBonus.h"
#include "services/ads/AdmobController.h"
#include "services/ads/Bannerzone.h"
#include "services/ads/FakeAdsPanel.h"
#include "services/analytics/GameAnalytics.h"
#include "services/consent/PolicyManager.h"
#include "services/rateus/RateUsManager.h"

namespace verdantOrb {
namespace {

using namespace engine;  // NOLINT(google-build-using-namespace)

/// The sky at the bottom, the planet's 3D view over it, the scene's screens above, and an overlay for
/// toasts above everything.
Canvas& AddCanvasWithSky(Node& root) {
  auto& overlay = root.AddChild("Overlay").Add<Canvas>(Canvas::kDefaultOrder + 100);
  LoadLayout("Toast", overlay.Root()).Add<CustomToast>();
  // Placed relative to SceneView's order and not the canvas default, because the sky has to stay
  // behind the 3D planet as well as the screens.
  root.AddChild("Sky").Add<Canvas>(SceneView::kDefaultOrder - 50).Root().AddChild<SpaceBackdrop>();
  return root.AddChild("Canvas").Add<Canvas>();
}

// Both references point into the scene's own tree, so a PlanetPlace is for use while the scene is
// being built and not for keeping beyond it.
struct PlanetPlace {
  PlanetView& view;
  Node& spawn;
};

/// Where the scene's planet is made, and the view that shows it at the scene's placement.
PlanetPlace AddPlanetView(Node& root, const std::string& scene) {
  auto& view = root.AddChild("PlanetView").Add<PlanetView>(PlanetsConfig::Shared()->PlacementOf(scene));
  return {view, root.AddChild("PlanetSpawn")};
}

/// The tutorial's tips, above the screens; one controller per scene.
void AddTips(Node& root) {
  auto& canvas = root.AddChild("TipsCanvas").Add<Canvas>(Canvas::kDefaultOrder + 40);
  LoadLayout("ScreenTips", canvas.Root());
  auto& tips = root.AddChild("SituationalTipsController").Add<SituationalTipsController>();
  // The layout has to be loaded before this call, so that the controller is given a canvas that
  // already holds the tips.
  tips.SetCanvas(canvas.Root());
  tips.onStepEnded.Connect(tips, [](StepTutorEnum step) { GameAnalytics::EndStepTutor(step); });
}

// The consent scene has no GUIController, loading view or ManagersCreator; PolicyManager works on
// a PolicyView that covers both window orientations.
void BuildConsent(Node& root) {
  using namespace PolicyPopup;  // NOLINT(google-build-using-namespace)
  Canvas& canvas = AddCanvasWithSky(root);
  Widget& screen = LoadLayout("PolicyScreen", canvas.Root());
  // Both windows get their component here, before PolicyView takes their addresses; it expects
  // landscape first and portrait second.
  auto& portrait = screen.Find("windowPortrait").Add<PolicyWindow>();
  auto& landscape = screen.Find("windowLandscape").Add<PolicyWindow>();
  auto config = LoadConfig<PolicyConfig>("config/policy.json");
  auto& view = root.AddChild("PolicyView")
                   .Add<PolicyView>(&landscape, &portrait, screen.Find<Widget>("transition"),
                                    config.transitionsDuration);
  // Config is moved from here, so transitionsDuration has to be read for the view in the statement
  // before.
  root.AddChild("PolicyManager")
      .Add<PolicyManager>(std::move(config), view, QTools::QLocalizationManager::Instance());
}

/// The screens of a scene, made from their layouts above the sky.
GUIController& AddScreens(Canvas& canvas, std::vector<GUIController::ScreenTemplate> templates) {
  // Unnamed, so that the screens themselves are the first names below the canvas.
  auto& screensRoot = canvas.Root().AddChild<Widget>();
  // The controller sits on a node beside the widgets, while the screens it creates go under
  // screensRoot.
  auto& controller = canvas.node.AddChild("GUIController").Add<GUIController>(screensRoot);
  // The templates must be in place before CreateScreens, which has nothing else to make screens
  // from; FoundScreen can be asked right after it.
  controller.screenPrefabs = std::move(templates);
  controller.CreateScreens();
  screensRoot.Add<Bannerzone>();
  // Needed only in scenes whose list has RateUsManager. The signal is static and so not part of
  // any one scene, which is why the connection is made on behalf of this scene's rateUs.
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
  // Order 300 puts the fake ad over the toasts at 100 and the loading view at 50.
  auto& adCanvas = ads.AddChild("AdCanvas").Add<Canvas>(Canvas::kDefaultOrder + 300);
  LoadLayout("FakeAdsPanel", adCanvas.Root()).Add<FakeAdsPanel>();
  auto& device = ads.AddChild("DeviceAds").Add<DeviceAds>();
  // Comes last because the controller takes the device ads by reference, and the fake panel is
  // then already in the tree.
  ads.Add<AdmobController>(LoadConfig<AdsConfig>("config/ads.json"), device);
}

/// The loading view covers the scene until its loading path is done, with the preview planet in its own
/// view above it.
LoadingScene& AddLoadingView(Node& root, bool isFakeLoading, Node& spawnPlanet) {
  // Above the tips at 40 and the effects at 20, so neither shows through while loading, but still
  // below toasts and ads.
  constexpr int kLoadingOrder = Canvas::kDefaultOrder + 50;
  auto& canvas = root.AddChild("LoadingCanvas").Add<Canvas>(kLoadingOrder);
  Widget& view = LoadLayout("LoadingView", canvas.Root());
  auto& planetView = view.AddChild("PlanetView")
                         .Add<PlanetView>(PlanetsConfig::Shared()->PlacementOf("loading"), kLoadingOrder + 1);
  // The view only displays the planet during loading and leaves touches alone.
  planetView.isTouchable = false;
  // The planet alone: what flies round the scene's planet stays under the loading view.
  planetView.layers = Planet3D::kBodyLayer;
  // The layout must be loaded first, since the constructor looks up its widgets by name. It also
  // spawns the planet under spawnPlanet at once, so callers can use LoadPlanet as soon as this
  // returns.
  return view.Add<LoadingScene>(isFakeLoading, &spawnPlanet, PlanetsConfig::Shared());
}

// Order of work: managers, screens, tips and ads, then the planet and its loading view, and last
// MainMenuGame, which needs the planet and the bonuses made before it.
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
                          GUIController::Template<ScreenUpgradeBonus>("ScreenUpgradeBonus"),
                          GUIController::Template<RateUsManager>("RateUsManager")});
  screens.ShowScreen<ScreenMenu>(false);
  auto& bonuses = root.AddChild("BonusStatisticsController").Add<BonusStatisticsController>();
  // The result is used without a null test, so the ScreenUpgradeBonus template has to stay in the
  // list above.
  screens.FoundScreen<ScreenUpgradeBonus>()->Bind(bonuses, false);
  AddTips(root);
  AddAdvertising(root);
  // Only the spawn point is needed here; the view stays in the tree and shows whatever planet is
  // made there.
  Node& spawnPlanet = AddPlanetView(root, kMenuScene).spawn;
  // With false, the routine is LoadMenuView in the MainMenu state and LoadScene in any other.
  const LoadingScene& loading = AddLoadingView(root, false, spawnPlanet);
  screens.SetCover(loading.node);
  // The menu receives the planet that the loading view has just spawned, so the same one stays
  // when the view is hidden.
  auto& menu = root.AddChild("MainMenuGame")
                   .Add<MainMenuGame>(loading.LoadPlanet(), &spawnPlanet, PlanetsConfig::Shared());
  menu.SetBonuses(bonuses);
  ConnectMenuTutorial(menu);
}

// A scene in passing: no screens, tips or ads, just the sky and the loading view. The bare spawn
// node is enough because the loading view brings its own PlanetView.
void BuildLoading(Node& root) {
  AddCanvasWithSky(root);
  AddLoadingView(root, false, root.AddChild("PlanetSpawn"));
}

// VerdantGame comes first and the screens connect to it; the planet follows with the loading view,
// and then everything that needs a planet: weapons, tutorial and the two bars' view.
void BuildGame(Node& root) {
  Canvas& canvas = AddCanvasWithSky(root);
  // Before the screens, which connect to its controllers as they are made.
  auto& game = root.AddChild("VerdantGame").Add<VerdantGame>();
  GUIController& screens = AddScreens(
      canvas, {GUIController::Template<ScreenMenu>("ScreenMenu"),
               GUIController::Template<ScreenGame>("ScreenGame"),
               GUIController::Template<ScreenTopBar>("ScreenTopBar"),
               GUIController::Template<ScreenInfoDefense>("ScreenInfoDefense"),
               GUIController::Template<ScreenBottomBar>("ScreenBottomBar"),
               GUIController::Template<ScreenModificators>("ScreenModificators"),
               GUIController::Template<ScreenModeDestroyer>("ScreenModeDestroyer"),
               GUIController::Template<ScreenInfoMission>("ScreenInfoMission"),
               GUIController::Template<ScreenInfoUpgrade>("ScreenInfoUpgrade"),
               GUIController::Template<ScreenEvents>("ScreenEvents"),
               GUIController::Template<ScreenInfoEvent>("ScreenInfoEvent"),
               GUIController::Template<ScreenStorage>("ScreenStorage"),
               GUIController::Template<ScreenInfoItem>("ScreenInfoItem"),
               GUIController::Template<ScreenCreateItem>("ScreenCreateItem"),
               GUIController::Template<ScreenInfoBox>("ScreenInfoBox"),
               GUIController::Template<ScreenGetRewardBox>("ScreenGetRewardBox"),
               GUIController::Template<ScreenDailyBonus>("ScreenDailyBonus"),
               GUIController::Template<ScreenFortuneWheel>("ScreenFortuneWheel"),
               GUIController::Template<ScreenInfoBonus>("ScreenInfoBonus"),
               GUIController::Template<ScreenShop>("ScreenShop"),
               GUIController::Template<ScreenInfoMode>("ScreenInfoMode"),
               GUIController::Template<ScreenAchievement>("ScreenAchievement"),
               GUIController::Template<ScreenNotificationAchievement>("ScreenNotificationAchievement"),
               GUIController::Template<ScreenNotEnoughMoney>("ScreenNotEnoughMoney"),
               GUIController::Template<ScreenUpgradeBonus>("ScreenUpgradeBonus"),
               GUIController::Template<ScreenWin>("ScreenWin"),
               GUIController::Template<ScreenLose>("ScreenLose"),
               GUIController::Template<ScreenSetting>("ScreenSetting"),
               GUIController::Template<ScreenMessage>("ScreenMessage"),
               GUIController::Template<ScreenMessageExit>("ScreenMessageExit"),
               GUIController::Template<ScreenServiceAchievements>("ScreenServiceAchievements"),
               GUIController::Template<RateUsManager>("RateUsManager")});
  // Used without a null test, so this template too must stay in the list; the bonuses come from
  // the game here and not from a separate node as in the menu.
  screens.FoundScreen<ScreenUpgradeBonus>()->Bind(game.BonusStatisticsController(), false);
  // The game keeps a pointer to a slider owned by the top bar; without that screen panelSlider is
  // left untouched.
  if (auto* topBar = screens.FoundScreen<ScreenTopBar>()) game.panelSlider = &topBar->FailLevelSlider();
  AddTips(root);
  // The tab logic lives on the bottom bar's node and exists only if that screen does.
  if (auto* bar = screens.FoundScreen<ScreenBottomBar>())
    bar->node.Add<EventsTab>(*bar, game.EventController());
  game.AchievementsDisplayController().SetPopup(screens.FoundScreen<ScreenNotificationAchievement>());
  if (auto* achievements = screens.FoundScreen<ScreenAchievement>()) {
    // Shown once and faded out: the tab fades it in and out from then on.
    achievements->Init();
    screens.ShowScreen(*achievements, false);
    achievements->NoDisplay(true);
    game.onServiceAchievementsChecked.Connect(*achievements, [achievements] { achievements->UpdateInfo(); });
  }
  // The end of a run waits for an award popup or a tip of its last day to be seen first.
  game.ClickerController().onRunWon.Connect(game, [&screens] {
    // The lambda holds the controller by reference, which works because it and the game belong to
    // the same scene root.
    if (auto* win = screens.FoundScreen<ScreenWin>()) screens.ShowWhenFree(*win);
  });
  game.ClickerController().onRunLost.Connect(game, [&screens] {
    if (auto* lose = screens.FoundScreen<ScreenLose>()) screens.ShowWhenFree(*lose);
  });
  game.ClickerController().onEndedRunRestored.Connect(game, [](bool won) {
    // A run that had already ended when it was restored goes straight to its end screen, without
    // the wait for a free moment used above.
    GUIController& gui = GUIController::Instance();
    if (!won) {
      gui.ShowScreen<ScreenLose>(false);
    } else if (ScreenWin* screen = gui.FoundScreen<ScreenWin>()) {
      // Set before the screen is shown, so that a win from an earlier session is not counted a
      // second time.
      screen->countsWin = false;
      gui.ShowScreen(*screen, false);
    }
  });
  AddAdvertising(root);
  // Must precede the loading view, which spawns its planet at this spawn point, and the Bind calls
  // below, which take the view.
  const PlanetPlace place = AddPlanetView(root, LoadingScene::GAME_SCENE_NAME);
  // With true, LoadingScene runs the staged start of the game scene in place of loading another
  // scene, unless the state is MainMenu.
  const LoadingScene& loading = AddLoadingView(root, true, place.spawn);
  screens.SetCover(loading.node);
  auto* topBar = screens.FoundScreen<ScreenTopBar>();
  // The top bar needs both the bottom bar and the planet view, so it is bound only when both bars
  // were created.
  if (auto* bottomBar = screens.FoundScreen<ScreenBottomBar>(); topBar && bottomBar)
    topBar->Bind(*bottomBar, place.view);
  if (auto* gameScreen = screens.FoundScreen<ScreenGame>()) gameScreen->Bind(place.view);
  // Must come before ConnectGameTutorial, which asks the game for its planet and leaves out the
  // planet's tips when there is none. Weapons are built only for an existing planet.
  game.SetPlanet(loading.LoadPlanet());
  if (Planet3D* planet = loading.LoadPlanet()) game.SetWeapons(BuildWeapons(root, *planet));
  ConnectGameTutorial(game);
  // Coins and crystals fly from the planet to the top bar's counters over the screens, under the tips.
  auto& effects = root.AddChild("Effects").Add<Canvas>(Canvas::kDefaultOrder + 20);
  game.SetPool(effects.Root()
                   .AddChild<Widget>("objectsPool")
                   .Add<ObjectsPool>(ObjectsPool::RewardFlightRows(), false));
}

}  // namespace

// Passes the builder functions on without calling them. The order of the calls is the build order
// that LoadNext starts from, so consent has to stay first.
void RegisterScenes(SceneTree& scenes) {
  scenes.Register(kConsentScene, BuildConsent);
  // LoadingScene asks for this scene by its own MENU_SCENE_NAME, so the two constants must keep
  // the same text, "menu".
  scenes.Register(kMenuScene, BuildMenu);
  scenes.Register(kLoadingScene, BuildLoading);
  scenes.Register(LoadingScene::GAME_SCENE_NAME, BuildGame);
}

}  // namespace verdantOrb
