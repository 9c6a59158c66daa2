// The whole game, unchanged, under a virtual clock and a scripted finger: the class behind journey tests
// and the playtest command.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/graphics/Bitmap.h"
#include "engine/ui/Widget.h"
#include "playtest/VirtualHost.h"

namespace engine {
class Canvas;
class Window;
}  // namespace engine

namespace playtest {

class Picture;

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

/// A copy out of an object pool: a coin or a crystal on its way to its counter, a projectile, a hit mark.
struct FlyingObject {
  /// The member name of its pool type.
  std::string poolType;
  /// The name of the template it was made from.
  std::string kind;
  /// Where it is drawn, in canvas units.
  engine::Vec2 point{0};
  /// Drawn this frame, and not wholly under something that covers it.
  bool isSeen = false;
};

/// Who a press at a point goes to, through the real input path.
struct TapTaker {
  /// The screen that holds the widget; empty for the planet, and where nothing takes the press.
  std::string screen;
  /// The widget, or its nearest named parent, by the name `Find` takes; `Playtest::kPlanet`; or empty.
  std::string widget;
};

struct State {
  std::string scene;
  /// The member name of the game state, once a game manager runs.
  std::optional<std::string> gameState;
  float timeScale = 1;
  /// Shown, bottom first.
  std::vector<std::string> screens;
  /// Of those shown, the ones a player can see some of, bottom first. What a screen draws is hidden where
  /// a panel or a backdrop drawn later, by another screen or canvas, covers it at three quarters opacity or
  /// more: an opaque sheet, the shade under a popup, the loading view.
  std::vector<std::string> visibleScreens;
  /// What the object pools have out, in the order each pool made them.
  std::vector<FlyingObject> flying;
  std::vector<WidgetState> widgets;
  /// A cut or overflowing text, one smaller than 13 units, a missing key, glyph or picture, a control too
  /// small to tap or outside the safe area.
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
  /// Draws the frame offscreen, as Shot does; throws when it cannot.
  engine::Bitmap Pixels();
  State Inspect();
  /// The shown screens a player can see some of, bottom first, as `Inspect` tells them.
  std::vector<std::string> VisibleScreens();
  /// Whether a screen of that name is shown, as `Inspect` would list it.
  bool IsScreenShown(std::string_view name);
  /// What a press at that point, in canvas units, would reach.
  TapTaker TakerAt(engine::Vec2 point);

  /// A widget by "Screen/widget" or "Screen/row/widget"; null when there is none. Of several that the name
  /// fits, the one shown; throws std::logic_error when none or more than one of them is, as the name does
  /// not say which it means.
  engine::Widget* Find(const std::string& name);
  /// Why the widget cannot be tapped now, or nothing when it can.
  Failure WhyNotTappable(const std::string& name);
  /// As above; a list scrolled to reach the widget stays so only when `keepsScrolled`.
  Failure WhyNotTappable(const std::string& name, bool keepsScrolled);

  /// Runs after every frame of the game, for a watcher of what happens between commands.
  std::function<void()> afterFrame;

  bool HasQuit() const { return hasQuit; }
  engine::Engine& Game() { return *engine; }
  VirtualHost& Device() { return host; }

 private:
  void Frame();
  /// Where the topmost planet is drawn, if there is one.
  std::optional<engine::Vec2> PlanetPoint() const;
  std::vector<engine::Canvas*> Canvases() const;
  std::vector<FlyingObject> Flying(const Picture& picture) const;
  /// Every widget that fits the name, the nearest first.
  std::vector<engine::Widget*> Matches(const std::string& name);

  VirtualHost host;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::Window> window;
  bool hasQuit = false;
};

}  // namespace playtest
