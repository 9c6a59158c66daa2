// A game scene a few seconds into a new run of the Default mode, with its own window of 540x960 to draw in
// with the system's GL driver (see FramesOnDisplay): what the frame benchmarks and the memory measurements
// play.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/host/Window.h"
#include "playtest/Playtest.h"

namespace bench {

class GameScene {
 public:
  /// In a fresh data folder of that name under the temporary folder.
  explicit GameScene(const std::string& folderName = "verdant-orb-bench");
  ~GameScene();

  void ShowUpgrades(bool isShown);
  /// The gun in view with its beam held open on the planet, the shield up, three satellites, an event on
  /// the planet and three defence rockets on their way. Once.
  void ArmTheGun();
  /// Presses and releases a widget through the real input path, in frames that the caller runs.
  void Press(const std::string& name);
  void Release();

  /// One frame of 1/60 s of virtual time; drawn and waited for when `draws`.
  void Frame(bool draws);
  int DrawCalls();
  int Quads() { return window.Drawing().quadsDrawn; }
  /// A frame of a bare window of the same size: the picture cleared and presented, nothing drawn.
  void BareFrame();
  /// Runs that many drawn frames, waiting for each pass on its own, and gives the milliseconds each pass
  /// took in a frame on average, by the name the drawing gives it, with the rest of the frame as "present";
  /// and by its name with `kSetUp` after it, the part of them before the wait: the pass handed to the driver,
  /// which then shades it.
  std::map<std::string, double> PassTimes(int frames);
  static constexpr const char* kSetUp = ".setUp";

  playtest::Playtest& Game() { return game; }

 private:
  std::filesystem::path folder;
  playtest::Playtest game;
  engine::Window window;
  engine::Vec2 pressed{0};
  bool isArmed = false;
};

/// Ends the game the frame benchmarks play, while the engine's own statics, which its nodes leave on
/// the way out, are still there.
void EndFrameScene();

/// Whether the frames are drawn in a window on the display and presented by swapping, as the game's are; if
/// not (no DISPLAY), offscreen, where presenting only waits for the picture and a bare frame costs less.
bool FramesOnDisplay();

/// The peak and the current resident memory of this process, in MB.
double PeakMegabytes();
double ResidentMegabytes();

}  // namespace bench
