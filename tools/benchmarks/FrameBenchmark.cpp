// What a frame of the game scene costs, drawn with the software GL driver at 540x960: with the upgrades
// panel open, with the planet alone, and the logic without drawing.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/screens/GUIController.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Window.h"
#include "playtest/Playtest.h"
#include "screens/upgrades/ScreenModificators.h"

namespace {

using playtest::Playtest;

/// A game scene a few seconds into a new run, with its own window to draw in.
class GameScene {
 public:
  GameScene()
      : folder(std::filesystem::temp_directory_path() / "verdant-orb-bench"),
        game((std::filesystem::remove_all(folder), playtest::Options{.dataFolder = folder})),
        window("bench", {540, 960}, engine::Window::Kind::Offscreen) {
    game.Wait(1);
    game.Tap("PolicyWindow/okButton");
    game.Until("ScreenMenu/newGameSecondButton", 10);
    game.Tap("ScreenMenu/newGameSecondButton");
    game.Until("ScreenMenu/modeDefault/selectModeButton", 2);
    game.Tap("ScreenMenu/modeDefault/selectModeButton");
    game.Until("ScreenModificators/Mod1/upgradeButton", 10);
  }

  void ShowUpgrades(bool isShown) {
    auto& screens = verdantOrb::GUIController::Instance();
    isShown ? screens.ShowScreen<verdantOrb::ScreenModificators>(false)
            : screens.HideScreen<verdantOrb::ScreenModificators>();
    game.Wait(0.5);
  }

  void Frame(bool draws) {
    game.Device().RunFrame(game.Game());
    if (!draws) return;
    game.Game().Draw(window.Drawing());
    window.Present();
  }

  int DrawCalls() { return window.Drawing().drawCalls; }

 private:
  std::filesystem::path folder;
  Playtest game;
  engine::Window window;
};

GameScene& Scene() {
  static GameScene scene;
  return scene;
}

void Frame(benchmark::State& state, bool upgrades, bool draws) {
  GameScene& scene = Scene();
  scene.ShowUpgrades(upgrades);
  for (auto _ : state) scene.Frame(draws);
  if (draws) state.counters["drawCalls"] = scene.DrawCalls();
}

void BM_FrameWithUpgrades(benchmark::State& state) { Frame(state, true, true); }
void BM_FrameWithPlanetAlone(benchmark::State& state) { Frame(state, false, true); }
void BM_LogicOfAFrameWithUpgrades(benchmark::State& state) { Frame(state, true, false); }

BENCHMARK(BM_FrameWithUpgrades)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithPlanetAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogicOfAFrameWithUpgrades)->Unit(benchmark::kMicrosecond);

}  // namespace
