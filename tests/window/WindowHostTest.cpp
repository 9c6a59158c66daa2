// The frame loop of a real window, on SDL's offscreen driver so that no display is needed.
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/host/WindowHost.h"
#include "engine/scene/View.h"
#include "engine/sound/AudioOutput.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Silence : public AudioOutput {
 public:
  void PlayEffect(std::string_view, float) override {}
  void StartMusic(std::string_view, bool) override {}
  void StopMusic() override {}
  void SetGains(float, float) override {}
};

/// Runs `step` with the number of each frame from 1, and notes the frames in which it is drawn.
class Probe : public View {
 public:
  explicit Probe(std::function<void(int)> step) : View(1000), step(std::move(step)) {}

  void Draw(Graphics&) override { drawn.push_back(frame); }
  PointerTarget* Pick(Vec2) override { return nullptr; }

  std::vector<int> drawn;

 protected:
  void OnUpdate() override { step(++frame); }

 private:
  std::function<void(int)> step;
  int frame = 0;
};

void SendWindowEvent(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_PushEvent(&event);
}

TEST(WindowHost, DrawsNothingWhileTheWindowIsMinimisedOrHiddenAndRunsItsFramesOn) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  testing_support::TempFolder folder;
  WindowHost host(folder.path, {120, 200}, std::make_unique<Silence>());
  Engine engine(host);
  // What a step asks for is seen at the start of the next frame.
  auto& probe = engine.scenes.Persistent().AddChild().Add<Probe>([&](int frame) {
    if (frame == 2) SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    if (frame == 4) SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    if (frame == 5) SDL_HideWindow(SDL_GL_GetCurrentWindow());
    if (frame == 7) SDL_ShowWindow(SDL_GL_GetCurrentWindow());
    if (frame == 8) engine.Quit();
  });
  host.Run(engine);
  EXPECT_THAT(probe.drawn, ElementsAre(1, 2, 5, 8));
}

}  // namespace
}  // namespace engine
