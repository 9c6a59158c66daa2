// One run of the program on a host: its parts, and the order of a frame.
#pragma once

#include "engine/base/Signal.h"
#include "engine/files/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneTree.h"
#include "engine/sound/SoundPlayer.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace engine {

class Graphics;
class Host;
class View;

/// Only one exists at a time. Clock(), Dice(), Scenes(), Tweens(), Input(), Settings(), Sounds() and
/// Device() reach its parts.
class Engine {
 public:
  /// Claims the host's data folder; see FolderLock.
  explicit Engine(Host& host);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Raises onQuit, destroys every node and writes the settings.
  ~Engine();

  static Engine& Current();
  static bool IsRunning();

  /// Scene load, first-frame hooks, input, updates, routines, tweens, end of frame, destruction.
  void RunFrame(double realSeconds);
  void Draw(Graphics& graphics);
  /// Bottom first.
  std::vector<View*> ActiveViews();

  /// Asks the host to end the program after this frame.
  void Quit() { wantsToQuit = true; }
  bool WantsToQuit() const { return wantsToQuit; }

  void SetInBackground(bool inBackground);
  bool IsInBackground() const { return isInBackground; }

  Signal<> onBackground;
  Signal<> onForeground;
  /// Everything still exists.
  Signal<> onQuit;

  Host& host;
  const FolderLock dataFolderLock;
  GameClock clock;
  SettingsStore settings;
  SoundPlayer sounds;
  InputQueue input;
  TweenRunner tweens;
  RoutineRunner routines;
  SceneTree scenes;

 private:
  friend class View;

  std::vector<Handle<View>> views;
  bool wantsToQuit = false;
  bool isInBackground = false;
};

}  // namespace engine
