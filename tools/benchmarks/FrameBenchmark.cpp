// What a frame of the game scene costs, drawn with the software GL driver at 540x960: a bare frame (the
// picture cleared and presented) to measure them by, a frame with the upgrades panel open, with the planet
// alone, with the gun's beam, the shield, three satellites, three defence rockets, their sparks and an event
// on the planet, and the logic without drawing; where those frames go, pass by pass. Then how evenly frames
// come: the median and the 99th percentile of single frames in play, while the profile is saved, and when
// each tab opens for the first time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "GameScene.h"
#include "InTurn.h"
#include "core/data/DataManager.h"

namespace bench {
namespace {

std::unique_ptr<GameScene> scene;

GameScene& Scene() {
  if (!scene) scene = std::make_unique<GameScene>();
  return *scene;
}

}  // namespace

void EndFrameScene() { scene.reset(); }

namespace {

/// A new game on a new profile, in place of the one before: only one game runs at a time.
GameScene& FreshScene() {
  scene.reset();
  return Scene();
}

/// Frames run before a frame is timed, so that no first upload of a texture or a glyph, no first compile of
/// a shader and no cold cache stands for what a frame costs.
constexpr int kWarmUpFrames = 30;

void Frame(benchmark::State& state, bool upgrades, bool draws) {
  GameScene& game = Scene();
  game.ShowUpgrades(upgrades);
  for (int i = 0; i < kWarmUpFrames; ++i) game.Frame(draws);
  for (auto _ : state) game.Frame(draws);
  if (draws) state.counters["drawCalls"] = game.DrawCalls();
  if (draws) state.counters["quads"] = game.Quads();
}

void BM_BareFrame(benchmark::State& state) {
  GameScene& game = Scene();
  for (int i = 0; i < kWarmUpFrames; ++i) game.BareFrame();
  for (auto _ : state) game.BareFrame();
}

/// The milliseconds of each pass, as counters by its name.
void Passes(benchmark::State& state, bool upgrades) {
  GameScene& game = Scene();
  game.ShowUpgrades(upgrades);
  for (int i = 0; i < kWarmUpFrames; ++i) game.Frame(true);
  for (auto _ : state) {
    for (const auto& [pass, ms] : game.PassTimes(120)) state.counters[pass] = ms;
  }
}

void BM_FrameWithUpgrades(benchmark::State& state) { Frame(state, true, true); }
/// Last of the four, as the gun and what it brings stay.
void BM_FrameWithBeamShieldSatellitesRocketsAndEvent(benchmark::State& state) {
  Scene().ArmTheGun();
  Frame(state, false, true);
}
void BM_FrameWithPlanetAlone(benchmark::State& state) { Frame(state, false, true); }
void BM_LogicOfAFrameWithUpgrades(benchmark::State& state) { Frame(state, true, false); }

void BM_PassesWithUpgrades(benchmark::State& state) { Passes(state, true); }
void BM_PassesWithPlanetAlone(benchmark::State& state) { Passes(state, false); }
void BM_PassesWithBeamShieldSatellitesRocketsAndEvent(benchmark::State& state) {
  Scene().ArmTheGun();
  Passes(state, false);
}

void BM_FramesInTurn(benchmark::State& state) {
  GameScene& game = Scene();
  TimeInTurn(state,
             {{"bare", nullptr, [&] { game.BareFrame(); }},
              {"upgrades", [&] { game.ShowUpgrades(true); }, [&] { game.Frame(true); }},
              {"alone", [&] { game.ShowUpgrades(false); }, [&] { game.Frame(true); }}},
             {.warmUps = kWarmUpFrames});
}

/// After the gun is armed, which stays.
void BM_GunFramesInTurn(benchmark::State& state) {
  GameScene& game = Scene();
  game.ArmTheGun();
  game.ShowUpgrades(false);
  TimeInTurn(state,
             {{"bare", nullptr, [&] { game.BareFrame(); }}, {"armed", nullptr, [&] { game.Frame(true); }}},
             {.warmUps = kWarmUpFrames});
}

BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithUpgrades)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithPlanetAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesInTurn)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogicOfAFrameWithUpgrades)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PassesWithUpgrades)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassesWithPlanetAlone)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithBeamShieldSatellitesRocketsAndEvent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GunFramesInTurn)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassesWithBeamShieldSatellitesRocketsAndEvent)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Single drawn frames, timed one by one.
class FrameTimes {
 public:
  double Time(GameScene& game) {
    const auto start = std::chrono::steady_clock::now();
    game.Frame(true);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    times.push_back(ms);
    return ms;
  }

  double Percentile(double share) const {
    if (times.empty()) return 0;
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    const size_t at =
        std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())));
    return sorted.at(at);
  }

  /// The median, the 99th percentile and their ratio; with the worst of `marked` frames, when given.
  void Report(benchmark::State& state, std::optional<double> worstMarked = std::nullopt) const {
    const double median = Percentile(0.5);
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["medianMs"] = median;
    state.counters["p99Ms"] = Percentile(0.99);
    state.counters["p99PerMedian"] = Percentile(0.99) / median;
    if (worstMarked) state.counters["worstMarkedPerMedian"] = *worstMarked / median;
  }

  std::vector<double> times;
};

/// In play with the upgrades open, nothing else happening but the days.
void BM_FrameSpreadInPlay(benchmark::State& state) {
  GameScene& game = Scene();
  game.ShowUpgrades(true);
  for (int i = 0; i < 60; ++i) game.Frame(true);
  FrameTimes frames;
  for (auto _ : state) {
    for (int i = 0; i < 600; ++i) frames.Time(game);
  }
  frames.Report(state);
}

/// The profile changes in every frame, so that the deferred save runs once a second of play. On a new game:
/// with the gun armed by the benchmarks before, the game itself marks the profile changed later in each
/// frame, and the frame of a save could not be told.
void BM_FrameSpreadWhileSaving(benchmark::State& state) {
  GameScene& game = FreshScene();
  game.ShowUpgrades(true);
  auto& store = verdantOrb::DataManager::Instance();
  for (int i = 0; i < kWarmUpFrames; ++i) game.Frame(true);
  FrameTimes frames;
  double worstSave = 0;
  int saves = 0;
  for (auto _ : state) {
    for (int i = 0; i < 600; ++i) {
      store.SetDataDirty();
      const double ms = frames.Time(game);
      // The frame in which the save started leaves nothing dirty.
      if (!store.IsDataDirty()) {
        worstSave = std::max(worstSave, ms);
        ++saves;
      }
    }
  }
  state.counters["saves"] = saves;
  if (saves == 0) return state.SkipWithError("no save ran in 600 frames");
  frames.Report(state, worstSave);
}

/// A new game; each tab of the bottom bar is pressed in turn, and the frames are timed from a second before
/// to a second after. The upgrades are open from the start of a run, so their tab is not among them.
void BM_FrameSpreadOpeningEachTab(benchmark::State& state) {
  FrameTimes frames;
  double worstOpening = 0;
  int opened = 0;
  for (auto _ : state) {
    GameScene& game = FreshScene();
    game.Game().Wait(3);
    for (int i = 0; i < kWarmUpFrames; ++i) game.Frame(true);
    for (const char* tab :
         {"ButtonEvents", "ButtonModeDestroyer", "ButtonStorage", "ButtonAchievement", "ButtonShop"}) {
      const std::string name = std::string("ScreenBottomBar/") + tab;
      if (const auto why = game.Game().WhyNotTappable(name)) {
        state.SkipWithError(why->c_str());
        break;
      }
      for (int i = 0; i < 60; ++i) frames.Time(game);
      game.Press(name);
      frames.Time(game);
      game.Release();
      // The tab opens in the frame of the release, and draws itself for the first time in it or the next.
      for (int i = 0; i < 3; ++i) worstOpening = std::max(worstOpening, frames.Time(game));
      for (int i = 0; i < 57; ++i) frames.Time(game);
      ++opened;
    }
  }
  state.counters["tabs"] = opened;
  frames.Report(state, worstOpening);
  scene.reset();
}

BENCHMARK(BM_FrameSpreadInPlay)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSpreadWhileSaving)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSpreadOpeningEachTab)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
