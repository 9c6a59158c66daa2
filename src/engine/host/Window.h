// A window with a current OpenGL ES 3.0 context.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/graphics/Graphics.h"

struct SDL_Window;

namespace engine {

class Window {
 public:
  enum class Kind { OnScreen, Offscreen };

  /// Throws std::runtime_error when there is no display or no usable GL. An offscreen one needs no display.
  Window(const std::string& title, Vec2 size, Kind kind);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  Graphics& Drawing() { return *graphics; }
  Vec2 PixelSize() const;
  /// Shows what was drawn; offscreen, waits until it is drawn.
  void Present();
  SDL_Window* Native() const { return window; }

 private:
  void Close();
  [[noreturn]] void Fail(const std::string& what);

  Kind kind;
  SDL_Window* window = nullptr;
  void* context = nullptr;
  std::unique_ptr<Graphics> graphics;
};

}  // namespace engine
