/*
 * Drives the loading view until the menu or the game takes over. The constructor finds the widgets
 * and spawns the preview planet, so LoadPlanet can answer before any routine runs. OnStart then
 * starts LoadGame, which picks one of three routines by the game state and isFakeLoading. Two of
 * them move the bar by time and hide the view at the end; LoadScene requests another scene, and
 * OnUpdate copies its progress to the bar while isFollowingLoad is set.
 */
#include "app/LoadingScene.h"

#include "app/TutorialRoutes.h"
#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "core/game/IGame.h"
#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "engine/files/SettingsStore.h"
#include "game/VerdantGame.h"
#include "screens/bars/ScreenBottomBar.h"
#include "screens/bars/ScreenTopBar.h"
#include "screens/dailybonus/ScreenDailyBonus.h"
#include "screens/menu/ScreenMenu.h"
#include "services/ads/AdmobController.h"

namespace verdantOrb {
namespace {

constexpr double kFirstMenuSeconds = 6;
constexpr double kMenuSeconds = 0.5;
constexpr float kFakeSeconds = 3;
/// The share of the bar that the scene load itself fills.
constexpr float kLoadShare = 0.3f;
constexpr const char* kFirstOpenKey = "firstOpen";

}  // namespace

// The widgets bound as references must be in the layout; loadingPercentsText and panelMessage may
// be missing and are then null.
LoadingScene::LoadingScene(bool isFakeLoading, Node* spawnPlanet,
                           std::shared_ptr<const PlanetsConfig> planetsConfig)
    : isFakeLoading(isFakeLoading),
      panelBack(node.Find<Widget>("panelBack")),
      loadingPercentsText(dynamic_cast<Label*>(node.TryFind("loadingPercentsText"))),
      loadingText(node.Find<Label>("loadingText")),
      panelMessage(dynamic_cast<Widget*>(node.TryFind("panelMessage"))),
      loadingCanvasGroup(node.Find<Widget>("loadingCanvasGroup")),
      progressSlider(node.Find<Slider>("progressSlider")),
      spawnPlanet(spawnPlanet),
      planetsConfig(std::move(planetsConfig)) {
  panelBack.SetActive(true);
  // The bar shows progress; it is not a control.
  progressSlider.acceptsTouches = false;
  // The parameters hide the fields of the same name, and planetsConfig has been moved from by now,
  // so without this-> the test would see an empty pointer and no planet would be made.
  if (!this->spawnPlanet || !this->planetsConfig) return;
  for (const auto& child : this->spawnPlanet->Children()) {
    if (child->Get<Planet3D>()) child->Destroy();
  }
  // Without an awake GameManager, or with None chosen, the preview falls back to Earth.
  const bool hasChoice =
      GameManager::IsAwake() && GameManager::Instance().CurrentNamePlanet != NamePlanet::None;
  const PlanetInformation& row =
      this->planetsConfig->Find(hasChoice ? GameManager::Instance().CurrentNamePlanet : NamePlanet::Earth);
  currentPlanet = Planet3D::Spawn(*this->spawnPlanet, row.mainPlanet);
  // The real planet stands where the layout holds a picture for a scene without one.
  if (auto* picture = node.TryFind("planet")) picture->SetActive(false);
}

void LoadingScene::ShowPlanetLayers() {
  if (!currentPlanet || !DataManager::IsAwake()) return;
  if (auto day = DataManager::Instance().LastDayInfo()) currentPlanet->SetLayerPlanet(day->InfoLayerPlanet);
}

void LoadingScene::OnStart() {
  loadingCanvasGroup.alpha = 1;
  StartRoutine(LoadGame());
}

void LoadingScene::OnUpdate() {
  if (isFollowingLoad) progressSlider.SetValue(Scenes().LoadProgress() * kLoadShare);
}

std::string LoadingScene::PercentsText(float value) {
  // Seven significant digits, as single precision holds them, so that 0.3 reads 30 and not 30.000002.
  return fmt::format("{:.7g}%", value * 100);
}

void LoadingScene::UpdatePercentsText(float value) {
  if (loadingPercentsText) loadingPercentsText->SetText(PercentsText(value));
}

// The MainMenu state is tested first and wins over isFakeLoading, which decides only between the
// other two routines.
Routine LoadingScene::LoadGame() {
  if (panelMessage) loadingText.SetText(QTools::QLocalizationManager::Instance().GetLocalText(keyLoading));
  const bool isMenuView =
      GameManager::IsAwake() && GameManager::Instance().CurrentStateGame == StateGameEnum::MainMenu;
  if (isMenuView) {
    co_await LoadMenuView();
  } else if (isFakeLoading) {
    co_await LoadGameView();
  } else {
    co_await LoadScene();
  }
}

Routine LoadingScene::LoadMenuView() {
  co_await RealSeconds(0.1);
  progressSlider.SetValue(0);
  double wait = kMenuSeconds;
  // Here the flag means that the long first show has been used up: while it is false the wait is 6
  // seconds and the flag is set, and later shows take 0.5 seconds.
  if (GameManager::IsAwake() && !GameManager::IsFirstStart) {
    wait = kFirstMenuSeconds;
    GameManager::IsFirstStart = true;
  }
  for (double elapsed = 0; elapsed < wait;) {
    co_await NextFrame();
    elapsed += Clock().Delta();
    progressSlider.SetValue(static_cast<float>(elapsed / wait));
  }
  if (auto* menu = GUIController::Instance().FoundScreen<ScreenMenu>()) menu->ActivateMenu();
  ShowPlanetLayers();
  Finish();
}

void LoadingScene::ShowEntryInterstitial() {
  AdmobController* ads = AdmobController::Instance();
  // These exits leave the key unwritten, so an entry with ads disabled or in GodMode does not use
  // up the one entry that goes without an interstitial.
  if (!ads || DataManager::Instance().IsAdsDisabled() ||
      GameManager::Instance().CurrentModeGame == ModeGame::GodMode)
    return;
  // The first entry on a device only remembers it; every later one shows an interstitial.
  if (engine::Settings().HasKey(kFirstOpenKey)) return ads->Show(0);
  engine::Settings().SetInt(kFirstOpenKey, 1);
}

Routine LoadingScene::LoadGameView() {
  progressSlider.SetValue(kLoadShare);
  co_await Until([] { return Scenes().FindOnly<IGame>() != nullptr; });
  ShowEntryInterstitial();
  GUIController& screens = GUIController::Instance();
  bool hasGame = false;
  bool hasTopBar = false;
  bool hasBottomBar = false;
  for (float passed = 0; passed < kFakeSeconds;) {
    co_await NextFrame();
    passed += Clock().Delta();
    // Maps the 3 seconds onto the part of the bar above 0.3: at 1.5 seconds it stands at 1.5 * 0.7
    // / 3 + 0.3 = 0.65.
    const float bar = passed * (1 - kLoadShare) / kFakeSeconds + kLoadShare;
    progressSlider.SetValue(bar);
    // The flag is exchanged only once the bar is past its threshold, so each stage below runs on
    // one frame and is not repeated. ScreenGame is due after about 0.21 seconds, the bottom bar
    // after 0.43 and the top bar's InitDisplay after 1.29.
    if (bar > 0.35f && !std::exchange(hasGame, true)) screens.ShowScreen("ScreenGame", false);
    auto* topBar = screens.FoundScreen<ScreenTopBar>();
    if (bar > 0.6f && !std::exchange(hasTopBar, true) && topBar) topBar->InitDisplay();
    if (bar > 0.4f && !std::exchange(hasBottomBar, true)) {
      if (auto* bottomBar = screens.FoundScreen<ScreenBottomBar>()) {
        screens.ShowScreen(*bottomBar, false);
        bottomBar->Init();
        if (topBar) {
          screens.ShowScreen(*topBar, false);
          topBar->DisplayReward();
        }
        bottomBar->InitDisplay();
      }
    }
  }
  screens.HideScreen<ScreenMenu>();
  // A new player is shown round first; the game begins when the tutorial hands it over.
  if (!RouteOpeningSteps()) {
    GameManager::Instance().SetStateGame(StateGameEnum::Game);
    if (VerdantGame::IsAwake()) {
      if (VerdantGame::Instance().DailyRewardManager().NeedDailyReward())
        screens.ShowScreen<ScreenDailyBonus>(false);
      VerdantGame::Instance().NewsController().NewMessageAction();
    }
  }
  Finish();
}

Routine LoadingScene::LoadScene() {
  co_await NextFrame();
  progressSlider.onChanged.Connect(*this, [this](float value) { UpdatePercentsText(value); });
  progressSlider.SetValue(0);
  // Written directly as well, so that the first text does not depend on the slider reporting a
  // change to 0.
  UpdatePercentsText(0);
  // Any state but Menu leads to the game scene; without an awake GameManager the menu is loaded.
  const bool toGame =
      GameManager::IsAwake() && GameManager::Instance().CurrentStateGame != StateGameEnum::Menu;
  ShowPlanetLayers();
  Scenes().LoadInBackground(toGame ? GAME_SCENE_NAME : MENU_SCENE_NAME);
  isFollowingLoad = true;
  co_await NextFrame();
  // Cleared before the bar is set to 0.3, or the next OnUpdate would overwrite that value with the
  // load's progress.
  isFollowingLoad = false;
  progressSlider.SetValue(kLoadShare);
  GameManager& game = GameManager::Instance();
  toGame ? game.ActivateSimpleGameOnScene() : game.RestoreMenu();
}

}  // namespace verdantOrb
