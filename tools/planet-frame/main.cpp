// Draws the game's planet offscreen at a scene's placement on black, and tells the milliseconds a frame
// takes; with --shot it also writes the picture, for the clean planet or, with --ruined, the ruined one.
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Window.h"
#include "planet/view/Planet3D.h"
#include "planet/view/PlanetView.h"
#include "playtest/VirtualHost.h"

int main(int argc, char** argv) {
  CLI::App app("Draws the planet and times its frames");
  std::string shot;
  bool isRuined = false;
  int frames = 120;
  std::string scene = "game";
  app.add_option("--shot", shot, "PNG file to write the last frame to");
  app.add_flag("--ruined", isRuined, "every layer at its worst");
  app.add_option("--frames", frames, "frames to time");
  app.add_option("--scene", scene, "whose placement: menu, game or loading");
  std::vector<std::string> events;
  app.add_option("--event", events, "a player event shown at full strength, such as Event3; may be repeated");
  CLI11_PARSE(app, argc, argv);

  const auto dataFolder = std::filesystem::temp_directory_path() / fmt::format("planet-frame-{}", ::getpid());
  std::filesystem::create_directories(dataFolder);
  {
    playtest::VirtualHost host(dataFolder);
    engine::Engine game(host);
    using verdantOrb::PlanetsConfig;
    engine::Node& root = engine::Scenes().Root();
    root.AddChild("PlanetView").Add<verdantOrb::PlanetView>(PlanetsConfig::Shared()->PlacementOf(scene));
    auto& planet = verdantOrb::Planet3D::Spawn(
        root, PlanetsConfig::Shared()->Find(verdantOrb::NamePlanet::Earth).mainPlanet);
    const float bad = isRuined ? 1.0f : 0.0f;
    planet.SetLayerPlanet(verdantOrb::MakeLive<verdantOrb::InfoLayer>(1 - bad, bad, 1 - bad, 1 - bad));
    for (const std::string& event : events) planet.newMaterialPlanet->Float(event + "_Effect") = 1;
    for (int i = 0; i < 150; ++i) host.RunFrame(game);  // The layer tweens are done.

    engine::Window window("planet", host.viewport.pixels, engine::Window::Kind::Offscreen);
    game.Draw(window.Drawing());  // Loads the maps and compiles the shaders.
    window.Drawing().Capture();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
      host.RunFrame(game);
      game.Draw(window.Drawing());
      window.Present();
      (void)window.Drawing().Capture();  // Waits for the frame to be drawn.
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    fmt::print("{:.2f} ms a frame at {}x{} over {} frames\n", spent.count() / frames, host.viewport.pixels.x,
               host.viewport.pixels.y, frames);
    if (!shot.empty() && !window.Drawing().Capture().SavePng(shot)) {
      fmt::print(stderr, "could not write {}\n", shot);
      return 1;
    }
  }
  std::filesystem::remove_all(dataFolder);
  return 0;
}
