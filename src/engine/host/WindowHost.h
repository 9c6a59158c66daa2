// The device when the game runs in a window: the system clock, the mouse and fingers, and the frame loop.
#pragma once

#include <memory>

#include "engine/host/Host.h"
#include "engine/host/Window.h"

namespace engine {

class Engine;

class WindowHost : public Host {
 public:
  /// Opens the window and the sound device. Throws std::runtime_error when there is no display or no GL.
  WindowHost(std::filesystem::path dataFolder, Vec2 windowSize, std::unique_ptr<AudioOutput> audio);
  ~WindowHost() override;

  DateTime WallClock() const override;
  AudioOutput& Audio() override { return *audio; }
  bool OpenUrl(const std::string& url) override;
  void FlashWindow() override;

  /// Runs frames until the program quits: by the engine, by closing the window, or by SIGINT or SIGTERM.
  /// While the window is hidden or minimised, frames run but nothing is drawn.
  void Run(Engine& engine);

 private:
  void HandleEvents(Engine& engine);

  std::unique_ptr<AudioOutput> audio;
  Window window;
  bool isClosed = false;
  bool isShown = true;
};

/// The folder where the player's files live when none is given.
std::filesystem::path DefaultDataFolder();

}  // namespace engine
