// What a frame of the game scene costs, drawn with the software GL driver at 540x960: with the upgrades
// panel open, with the planet alone, with the gun's beam open on three defence rockets in flight and their
// sparks, and the logic without drawing.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/screens/GUIController.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Window.h"
#include "game/VerdantGame.h"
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

  /// The gun in view with its beam held open on the planet, and three defence rockets on their way.
  void ArmTheGun() {
    if (std::exchange(isArmed, true)) return;
    auto& root = verdantOrb::VerdantGame::Instance();
    verdantOrb::GunController& gun = root.GunController();
    root.ShooterMode = verdantOrb::ShooterMode::Shoot;
    gun.DisplayGun();
    game.Wait(1);
    if (auto* plasma = dynamic_cast<verdantOrb::PlasmaGunObject*>(gun.CurrentGunObject())) {
      plasma->plasmaBulletGun.Init(plasma->bulletTransform, {});
      plasma->plasmaBulletGun.ActivateLaser();
    }
    for (int i = 0; i < 3; ++i) {
      gun.Planet()->StartRocket(900);
      game.Wait(4);
    }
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
  bool isArmed = false;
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
/// Last, as the rockets and the beam stay.
void BM_FrameWithBeamRocketsAndSparks(benchmark::State& state) {
  Scene().ArmTheGun();
  Frame(state, false, true);
}
void BM_FrameWithPlanetAlone(benchmark::State& state) { Frame(state, false, true); }
void BM_LogicOfAFrameWithUpgrades(benchmark::State& state) { Frame(state, true, false); }

BENCHMARK(BM_FrameWithUpgrades)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithPlanetAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogicOfAFrameWithUpgrades)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithBeamRocketsAndSparks)->Unit(benchmark::kMillisecond);

}  // namespace
