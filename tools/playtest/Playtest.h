// The whole game, unchanged, under a virtual clock and a scripted finger: the class behind journey tests
// and the playtest command.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Widget.h"
#include "playtest/VirtualHost.h"

namespace engine {
class Canvas;
class Window;
}  // namespace engine

namespace playtest {

struct Options {
  std::filesystem::path dataFolder;
  engine::Vec2 size{540, 960};
  uint64_t seed = 1;
  /// Unix seconds; the default of VirtualHost otherwise.
  std::optional<double> now;
  std::string locale = "en";
};

/// Says why a command could not be done; empty when it was.
using Failure = std::optional<std::string>;

struct WidgetState {
  std::string name;
  std::string text;
  bool isTappable = false;
  /// Where it is drawn, in canvas units.
  engine::Rect area;
};

struct State {
  std::string scene;
  /// The member name of the game state, once a game manager runs.
  std::optional<std::string> gameState;
  float timeScale = 1;
  /// Shown, bottom first.
  std::vector<std::string> screens;
  std::vector<WidgetState> widgets;
  std::vector<std::string> problems;
  /// The live profile as it would be saved, once a profile store runs.
  std::optional<std::string> profile;
};

class Playtest {
 public:
  static constexpr double kFrameSeconds = VirtualHost::kFrameSeconds;
  /// The name by which commands reach the planet.
  static constexpr std::string_view kPlanet = "planet";

  /// Starts the game on the first frame, as the window does.
  explicit Playtest(const Options& options);
  Playtest(const Playtest&) = delete;
  Playtest& operator=(const Playtest&) = delete;
  /// Closes the game as a window would.
  ~Playtest();

  /// Runs that many seconds in frames of 1/60 s, without drawing. Stops early when the game quits.
  void Wait(double seconds);
  /// Until the screen is shown or the widget can be tapped.
  Failure Until(const std::string& name, double seconds = 30);
  /// Sends the game to the background, moves the wall clock, and brings it back.
  void Away(double seconds);
  /// Scrolls the widget into view, then presses and releases it through the real input path.
  Failure Tap(const std::string& name);
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Back();
  /// Draws the frame offscreen and writes it as a PNG.
  Failure Shot(const std::filesystem::path& file);
  State Inspect();
  /// Whether a screen of that name is shown, as `Inspect` would list it.
  bool IsScreenShown(std::string_view name);

  /// A widget by "Screen/widget" or "Screen/row/widget"; null when there is none.
  engine::Widget* Find(const std::string& name);
  /// Why the widget cannot be tapped now, or nothing when it can.
  Failure WhyNotTappable(const std::string& name);
  /// As above; a list scrolled to reach the widget stays so only when `keepsScrolled`.
  Failure WhyNotTappable(const std::string& name, bool keepsScrolled);

  bool HasQuit() const { return hasQuit; }
  engine::Engine& Game() { return *engine; }
  VirtualHost& Device() { return host; }

 private:
  void Frame();
  /// Where the topmost planet is drawn, if there is one.
  std::optional<engine::Vec2> PlanetPoint() const;
  std::vector<engine::Canvas*> Canvases() const;
  engine::Widget* Covering(engine::Vec2 point);

  VirtualHost host;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::Window> window;
  bool hasQuit = false;
};

}  // namespace playtest
