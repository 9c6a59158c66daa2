/*
 * Holds the game state and leads from it to scene loads and scene starts. Calls such as LoadMenu
 * set the state first and then load kLoadingScene, while a scene is started by the DefferGameStart
 * routine, which waits for the end of the frame and then calls StartGame on the scene's IGame
 * root. HandOverOnNextLoad joins the two by running that routine after the next load. Sign-in and
 * achievements pass through gameService, which may be null.
 */
#include "core/game/GameManager.h"

#include "core/data/DataManager.h"
#include "core/game/IGame.h"
#include "engine/host/Host.h"

namespace verdantOrb {

GameManager::GameManager() { BecomeInstance(); }

void GameManager::OnCreate() { node.KeepAcrossScenes(); }

void GameManager::Init(bool isDebugWanted, StateGameEnum gameState, NamePlanet namePlanet, ModeGame modeGame,
                       const std::string& musicClip, float volume) {
  isDebug = isDebugWanted;
  SetStateGame(gameState);
  isNeedTutor = false;
  idMusic = -1;
  // Outside a debug build MainMenu replaces the state passed in, so listeners are told twice, and
  // the planet and mode arguments are ignored.
  if (!Device().isDebugBuild) {
    SetStateGame(StateGameEnum::MainMenu);
    isDebug = false;
  } else if (isDebug) {
    CurrentModeGame = modeGame;
    CurrentNamePlanet = namePlanet;
  }
  if (!musicClip.empty()) idMusic = Sounds().PlayMusic(musicClip, {.volume = volume, .loops = true});
}

void GameManager::SetStateGame(StateGameEnum state) {
  // Stored before the listeners are told, so one that reads CurrentStateGame already sees the new
  // state.
  CurrentStateGame = state;
  changeStateListeners.Tell(&IChangeStateGame::OnChangeStateGame, state);
}

void GameManager::SetPlanet(NamePlanet namePlanet, ModeGame modeGame, bool) {
  CurrentNamePlanet = namePlanet;
  CurrentModeGame = modeGame;
}

void GameManager::OnStart() { StartRoutine(DefferGameStart(true)); }

Routine GameManager::DefferGameStart(bool hidesMenu) {
  co_await EndOfFrame();
  // A start through HandOverOnNextLoad passes false, so the panels are not told to hide even in
  // MainMenu.
  if (hidesMenu && CurrentStateGame == StateGameEnum::MainMenu) onHideMenuPanels();
  if (IGame* root = Scenes().FindOnly<IGame>()) {
    root->StartGame();
  } else {
    Log::Error("IGame object not found in scene! Game didn't launch..");
  }
}

void GameManager::StartGame(StateGameEnum gameState, bool loadScene) {
  SetStateGame(gameState);
  if (loadScene) return Scenes().Load(kLoadingScene);
  StartRoutine(DefferGameStart(true));
}

void GameManager::LoadSimpleGame() { Scenes().Load(kLoadingScene); }

void GameManager::LoadMenu() {
  SetStateGame(StateGameEnum::Menu);
  Scenes().Load(kLoadingScene);
}

void GameManager::Restart() {
  DataManager::Instance().NewGame();
  DataManager::Instance().DeleteSave();
  onNewGame(CurrentNamePlanet, CurrentModeGame);
  SetStateGame(StateGameEnum::Pause);
  Scenes().Load(kLoadingScene);
}

void GameManager::HandOverOnNextLoad() {
  Scenes().onLoaded.Connect(*this, [this](const std::string&) {
    Scenes().onLoaded.Disconnect(*this);
    StartRoutine(DefferGameStart(false));
  });
}

void GameManager::RestoreMenu() {
  SetStateGame(StateGameEnum::MainMenu);
  HandOverOnNextLoad();
}

void GameManager::ActivateSimpleGameOnScene() { HandOverOnNextLoad(); }

void GameManager::SingInService(std::function<void(bool)> resultAction, bool silent) {
  if (!gameService) {
    // Answers at once, so a caller that waits for the result still gets one.
    if (resultAction) resultAction(false);
    return;
  }
  gameService->Auth(
      [this, resultAction = std::move(resultAction)](bool isSignedIn) {
        if (resultAction) resultAction(isSignedIn);
        // The answer may come after gameService has changed, hence the second test.
        if (isSignedIn && gameService) gameService->TakeAchievements();
      },
      silent);
}

void GameManager::ShowAchievements() {
  if (gameService) gameService->ShowAchievements();
}

}  // namespace verdantOrb
