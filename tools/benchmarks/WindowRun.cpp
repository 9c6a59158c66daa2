// The game in its real window and frame loop, as `verdant-orb` runs it, for what only a fresh process shows.
//   window-run first-frame   quits after the first frame is shown, and prints the monotonic clock then.
//   window-run pacing        once the menu is up, counts frames and draws and the CPU time used while the
//                            window is shown, hidden, minimised and restored, and prints them.
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "app/Bootstrap.h"
#include "engine/Engine.h"
#include "engine/host/WindowHost.h"
#include "engine/scene/View.h"
#include "engine/sound/MixerOutput.h"

namespace {

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Drawn last, drawing nothing: counts the frames that are drawn, and runs a step at the start of each.
class Probe : public engine::View {
 public:
  explicit Probe(std::function<void(Probe&)> step) : View(INT_MAX), step(std::move(step)) {}

  void Draw(engine::Graphics&) override {
    ++draws;
    const double now = Seconds(CLOCK_MONOTONIC);
    if (lastDraw > 0) intervals.push_back((now - lastDraw) * 1000);
    lastDraw = now;
  }
  engine::PointerTarget* Pick(engine::Vec2) override { return nullptr; }

  int64_t frames = 0;
  int64_t draws = 0;
  /// Milliseconds from each frame drawn to the next.
  std::vector<double> intervals;
  double lastDraw = 0;

 protected:
  void OnUpdate() override {
    ++frames;
    step(*this);
  }

 private:
  std::function<void(Probe&)> step;
};

/// What a stretch of frames used. The main thread runs the frames; the GL driver draws on threads of its own.
struct Stretch {
  explicit Stretch(const Probe& probe)
      : frames(probe.frames),
        draws(probe.draws),
        intervals(probe.intervals.size()),
        wall(Seconds(CLOCK_MONOTONIC)),
        mainCpu(Seconds(CLOCK_THREAD_CPUTIME_ID)),
        processCpu(Seconds(CLOCK_PROCESS_CPUTIME_ID)) {}

  void Print(std::string_view name, const Probe& probe) const {
    const double seconds = Seconds(CLOCK_MONOTONIC) - wall;
    fmt::print("{}Seconds {:.3f}\n{}Frames {}\n{}Draws {}\n{}MainCpu {:.3f}\n{}ProcessCpu {:.3f}\n", name,
               seconds, name, probe.frames - frames, name, probe.draws - draws, name,
               Seconds(CLOCK_THREAD_CPUTIME_ID) - mainCpu, name,
               Seconds(CLOCK_PROCESS_CPUTIME_ID) - processCpu);
    std::vector<double> times(probe.intervals.begin() + static_cast<std::ptrdiff_t>(intervals),
                              probe.intervals.end());
    if (times.empty()) return;
    std::ranges::sort(times);
    const auto percentile = [&](double share) {
      return times[std::min(times.size() - 1,
                            static_cast<size_t>(share * static_cast<double>(times.size())))];
    };
    fmt::print("{}MedianMs {:.3f}\n{}P99Ms {:.3f}\n", name, percentile(0.5), name, percentile(0.99));
  }

  int64_t frames;
  int64_t draws;
  size_t intervals;
  double wall;
  double mainCpu;
  double processCpu;
};

void SendWindowEvent(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_PushEvent(&event);
}

/// The stretches in turn, each begun two frames after the change before it has been asked for.
std::function<void(Probe&)> Pacing(engine::Engine& engine) {
  struct Step {
    const char* name;
    double seconds;
    std::function<void()> then;
  };
  static const std::vector<Step> steps = {
      {"shown", 3, [] { SDL_HideWindow(SDL_GL_GetCurrentWindow()); }},
      {"hidden", 2,
       [] {
         SDL_ShowWindow(SDL_GL_GetCurrentWindow());
         // Without a window manager nothing minimises a window: the event is what the system would send.
         SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
       }},
      {"minimised", 2, [] { SendWindowEvent(SDL_WINDOWEVENT_RESTORED); }},
      {"restored", 1, [] {}},
  };
  return
      [&engine, step = size_t{0}, settling = -1, stretch = std::optional<Stretch>()](Probe& probe) mutable {
        if (step >= steps.size()) return engine.Quit();
        if (settling < 0) {
          // The menu has come up and settled.
          if (engine.scenes.CurrentName() != "menu") return;
          settling = 60;
        }
        if (settling > 0) {
          if (--settling == 0) stretch.emplace(probe);
          return;
        }
        if (Seconds(CLOCK_MONOTONIC) - stretch->wall < steps[step].seconds) return;
        stretch->Print(steps[step].name, probe);
        steps[step].then();
        ++step;
        settling = 2;
      };
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode != "first-frame" && mode != "pacing") {
    fmt::print(stderr, "usage: window-run first-frame|pacing\n");
    return 2;
  }
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("verdant-orb-window-{}", getpid());
  std::filesystem::remove_all(folder);
  // A player who has already agreed to the policy: the game starts at the menu.
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "settings.json") << R"({"PrivacyPolicyAccepted": 1})";
  try {
    engine::WindowHost host(folder, {540, 960}, std::make_unique<engine::MixerOutput>());
    engine::Engine engine(host);
    verdantOrb::InstallGame(engine);
    auto& probe = engine.scenes.Persistent().AddChild("Probe").Add<Probe>(
        mode == "first-frame" ? std::function<void(Probe&)>([&](Probe&) { engine.Quit(); }) : Pacing(engine));
    host.Run(engine);
    if (mode == "first-frame") {
      fmt::print("presentedNs {}\n", static_cast<int64_t>(Seconds(CLOCK_MONOTONIC) * 1e9));
      if (probe.draws != 1) fmt::print(stderr, "{} frames drawn, not 1\n", probe.draws);
    }
    fmt::print("driver {}\n", SDL_GetCurrentVideoDriver());
  } catch (const std::exception& error) {
    fmt::print(stderr, "window-run: {}\n", error.what());
    return 1;
  }
  std::filesystem::remove_all(folder);
  return 0;
}
