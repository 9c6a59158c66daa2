/*
 * Runs the engine in a real window. Run repeats one round: deliver the pending SDL events, refresh
 * the viewport, advance the engine by the time since the last round, draw if the window is shown,
 * and sleep until the next frame is due. HandleEvents turns mouse, touch and key events into
 * canvas units and engine input, and keeps isShown, which decides on drawing, apart from the
 * background state told to the engine.
 */
#include "engine/host/WindowHost.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/Engine.h"
#include "engine/sound/AudioOutput.h"

namespace engine {
namespace {

std::string SystemLanguage() {
  std::string code = "en";
  // SDL lists the preferred languages in order, and the first is taken; "en" remains when it knows
  // none.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) code = locales[0].language;
    SDL_free(locales);
  }
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
  return code.substr(0, 2);
}

uint64_t FreshSeed() {
  // random_device yields 32 bits; the multiplication spreads them over 64, and the counter adds a
  // part that varies with the moment of the call.
  return std::random_device()() * uint64_t{0x9E3779B97F4A7C15} ^ SDL_GetPerformanceCounter();
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    // The system's back button, as on Android, acts as Escape does.
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_f: return Key::F;
    default: return std::nullopt;
  }
}

}  // namespace

WindowHost::WindowHost(std::filesystem::path dataFolder, Vec2 windowSize, std::unique_ptr<AudioOutput> audio)
    : Host(std::move(dataFolder), FreshSeed()),
      audio(std::move(audio)),
      window("Verdant Orb", windowSize, Window::Kind::OnScreen) {
  locale = SystemLanguage();
  viewport.pixels = window.PixelSize();
  // Needs the current GL context, which the window member has made by now. It asks that swaps wait
  // for the display; a refusal is ignored, since Run keeps the pace by sleeping too.
  SDL_GL_SetSwapInterval(1);
}

// Defined here, where AudioOutput is complete, as a unique_ptr needs in order to delete it.
WindowHost::~WindowHost() = default;

DateTime WindowHost::WallClock() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(std::chrono::duration<double>(since).count());
}

bool WindowHost::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void WindowHost::FlashWindow() { SDL_FlashWindow(window.Native(), SDL_FLASH_UNTIL_FOCUSED); }

void WindowHost::HandleEvents(Engine& engine) {
  const auto toUnits = [&](float x, float y) { return viewport.ToUnits(Vec2(x, y)); };
  int width = 0;
  SDL_GetWindowSize(window.Native(), &width, nullptr);
  // SDL gives mouse positions in window points, which are fewer than pixels on a dense display. A
  // window 540 points wide with 1080 pixels gives 2, so a click at x = 100 lies at pixel 200. The
  // one factor serves both axes.
  const float pixelsPerPoint = viewport.pixels.x / static_cast<float>(std::max(1, width));
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: engine.Quit(); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_HIDDEN || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
          isShown = false;
        if (event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
          isShown = true;
        // Losing the focus puts the engine in the background, but a window that is still visible
        // goes on being drawn; minimising does both.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_MINIMIZED)
          engine.SetInBackground(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED)
          engine.SetInBackground(false);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events under this id. They are dropped, or each touch
        // would arrive twice, here and as a finger event.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        engine.input.Push(
            {event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
             toUnits(event.button.x * pixelsPerPoint, event.button.y * pixelsPerPoint), -1});
        break;
      case SDL_MOUSEMOTION:
        // Movement counts only while the left button is held, so hovering sends nothing.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
        engine.input.Push({PointerEvent::Kind::Move,
                           toUnits(event.motion.x * pixelsPerPoint, event.motion.y * pixelsPerPoint), -1});
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        // The position is asked for separately and, like other mouse positions, comes in points.
        SDL_GetMouseState(&x, &y);
        engine.input.Push({PointerEvent::Kind::Wheel, toUnits(x * pixelsPerPoint, y * pixelsPerPoint), -1,
                           event.wheel.preciseY});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        const PointerEvent::Kind kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                        : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                                     : PointerEvent::Kind::Move;
        // Finger positions run from 0 to 1 across the window, so they are multiplied by its pixels
        // and need no pixelsPerPoint. The finger's own id tells several touches apart, where the
        // mouse uses -1.
        engine.input.Push({kind,
                           toUnits(event.tfinger.x * viewport.pixels.x, event.tfinger.y * viewport.pixels.y),
                           static_cast<int64_t>(event.tfinger.fingerId)});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key repeats its down event; only the first press and the release go on.
        if (event.key.repeat) break;
        if (const auto key = KeyOf(event.key.keysym.sym))
          engine.input.PushKey(*key, event.type == SDL_KEYDOWN);
        break;
      default: break;
    }
  }
}

void WindowHost::Run(Engine& engine) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  auto due = last;
  while (!engine.WantsToQuit()) {
    HandleEvents(engine);
    // Read after the events, so a resize reaches this round's frame, while the events themselves
    // were converted with the previous size.
    viewport.pixels = window.PixelSize();
    const auto now = Clock::now();
    // The time runs from the start of one round to the next, so it includes drawing and sleeping.
    // The first frame gets almost none.
    engine.RunFrame(std::chrono::duration<double>(now - last).count());
    last = now;
    // A hidden or minimised window shows nothing, and swapping it may not wait for the display.
    if (isShown) {
      engine.Draw(window.Drawing());
      window.Present();
    }
    // Leaves at once when the frame itself asked to quit, without a last sleep.
    if (engine.WantsToQuit()) break;
    // Swapping waits for the display where it can; elsewhere the frame rate is kept by sleeping until the
    // next frame is due. A late frame is not made up for by hurrying the next ones.
    due += std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(1, targetFrameRate)));
    const auto end = Clock::now();
    // At 60 frames a second the step is about 16.7 ms. A round that took 10 ms sleeps for the
    // other 6.7; one that took 40 ms moves due to now, so the next step counts from there.
    if (due <= end) {
      due = end;
    } else {
      std::this_thread::sleep_until(due);
    }
  }
}

std::filesystem::path DefaultDataFolder() {
  // SDL creates the folder if needed and hands over the string, which SDL_free must release.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "verdant-orb"), &SDL_free);
  if (!folder) throw std::runtime_error(std::string("no data folder: ") + SDL_GetError());
  return folder.get();
}

}  // namespace engine
