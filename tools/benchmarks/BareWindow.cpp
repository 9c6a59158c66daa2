// A window of 540x960 with an OpenGL ES 3.0 context and nothing else, cleared once and shown: the least a
// first frame costs on this machine. Prints the monotonic clock, in nanoseconds, when that frame was shown.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <string>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "no display: %s\n", SDL_GetError()), 1;
  // As the game, it does not fall back to drawing into nothing unless asked to.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
    return std::fprintf(stderr, "no display\n"), 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) return std::fprintf(stderr, "no OpenGL ES 3.0: %s\n", SDL_GetError()), 1;
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("presentedNs %lld\ndriver %s\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec,
              SDL_GetCurrentVideoDriver());
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
