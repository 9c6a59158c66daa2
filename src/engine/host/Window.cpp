/*
 * Brings up SDL video, a window and an OpenGL ES context, in that order, and then the Graphics
 * that draws with them. Close undoes this in reverse and copes with a partly built window, because
 * Fail calls it from the constructor, where no destructor would run.
 */
#include "engine/host/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

namespace engine {

Window::Window(const std::string& title, Vec2 size, Kind kind) : kind(kind) {
  const bool isOffscreen = kind == Kind::Offscreen;
  // At "1" SDL leaves interrupt and terminate signals alone instead of turning them into quit
  // events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
  // Override priority wins even over a driver named in the environment.
  if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
  // Without a display SDL falls back to drawing into nothing, which only someone who asked for it wants.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_SetError("neither X11 nor Wayland can be reached");
    Fail("no display");
  }

  // The attributes only affect windows and contexts created after them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.x), static_cast<int>(size.y),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) Fail("no usable OpenGL ES 3.0");
  graphics = std::make_unique<Graphics>();
}

Window::~Window() { Close(); }

void Window::Close() {
  // Goes first: the caches hold GL objects, whose deletion needs the context.
  graphics.reset();
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Fail(const std::string& what) {
  // The error is read before Close, whose SDL calls could replace it.
  const std::string message = what + ": " + SDL_GetError();
  Close();
  throw std::runtime_error(message);
}

Vec2 Window::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  // At least 1 each way, so that the scale computed from it is never zero.
  return glm::max(Vec2(width, height), Vec2(1));
}

void Window::Present() { kind == Kind::Offscreen ? glFinish() : SDL_GL_SwapWindow(window); }

}  // namespace engine
