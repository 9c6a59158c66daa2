// Keeps the game state, the planet and mode of the run and the music, and moves between the scenes.
#pragma once

#include <functional>
#include <string>

#include "core/game/GameState.h"
#include "core/game/OnlineGameService.h"
#include "core/helpers/Singleton.h"

namespace verdantOrb {

inline constexpr const char* kLoadingScene = "loading";

class GameManager : public Singleton<GameManager> {
 public:
  GameManager();

  void Init(bool isDebugWanted, StateGameEnum gameState, NamePlanet namePlanet, ModeGame modeGame,
            const std::string& musicClip, float volume);
  /// Tells every state listener, also when the state is the same.
  void SetStateGame(StateGameEnum state);
  void AddChangeStateListener(IChangeStateGame& listener) { changeStateListeners.Add(listener); }
  void RemoveChangeStateListener(IChangeStateGame& listener) { changeStateListeners.Remove(listener); }

  /// The planet and mode of the next run.
  void SetPlanet(NamePlanet namePlanet, ModeGame modeGame, bool isNeedAds);
  /// Loads "loading", or starts the current scene's root after the end of this frame.
  void StartGame(StateGameEnum gameState, bool loadScene);
  void LoadSimpleGame();
  void LoadLevel() { LoadSimpleGame(); }
  void LoadMenu();
  /// A new run of the same planet and mode.
  void Restart();
  void RestoreMenu();
  void ActivateSimpleGameOnScene();
  void ClearCurrentMainGame() { SetStateGame(StateGameEnum::Menu); }

  /// Passes the result on; without a connected game service it is false.
  void SingInService(std::function<void(bool)> resultAction, bool silent);
  void ShowAchievements();

  bool IsDebug() const { return isDebug; }

  StateGameEnum CurrentStateGame = StateGameEnum::MainMenu;
  ModeGame CurrentModeGame = ModeGame::Default;
  NamePlanet CurrentNamePlanet = NamePlanet::Earth;
  bool isCheckAchievement = false;
  bool isNeedTutor = false;
  /// Shared by the whole process: the first menu of a process loads longer.
  static inline bool IsFirstStart = false;
  int idMusic = -1;

  /// Connected by the platform services.
  OnlineGameService* gameService = nullptr;
  /// A new run began by a restart, for analytics.
  static inline Signal<NamePlanet, ModeGame> onNewGame;
  /// Before the menu root starts in `MainMenu`: the menu's panels hide.
  static inline Signal<> onHideMenuPanels;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  /// At the end of the frame, the first root of the scene starts it.
  Routine DefferGameStart(bool hidesMenu);
  void HandOverOnNextLoad();

  bool isDebug = true;
  ListenerList<IChangeStateGame> changeStateListeners;
};

}  // namespace verdantOrb
