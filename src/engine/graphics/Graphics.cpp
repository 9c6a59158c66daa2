/*
 * Begins frames by resetting the viewport and the counts, clears the picture and reads it back.
 * The frame number raised in StartFrame is what limits SendFirst to one flush a frame.
 */
#include "engine/graphics/Graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace engine {

void Graphics::BeginFrame(const Viewport& frameViewport) {
  StartFrame(frameViewport);
  Clear();
}

void Graphics::StartFrame(const Viewport& frameViewport) {
  viewport = frameViewport;
  ++frame;
  drawCalls = 0;
  quadsDrawn = 0;
  glViewport(0, 0, static_cast<int>(viewport.pixels.x), static_cast<int>(viewport.pixels.y));
}

void Graphics::Clear() {
  // glClear obeys the depth mask; a pass that left it off would keep the old depths.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  PassDone("clear");
}

void Graphics::SendFirst() {
  if (std::exchange(sentInFrame, frame) != frame) glFlush();
}

Bitmap Graphics::Capture() const {
  Bitmap picture(static_cast<int>(viewport.pixels.x), static_cast<int>(viewport.pixels.y));
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL returns the bottom row first, so rows are swapped about the middle; an odd middle row stays
  // put.
  for (int y = 0; y < picture.height / 2; ++y) {
    std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, picture.height - 1 - y));
  }
  for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
  return picture;
}

}  // namespace engine
