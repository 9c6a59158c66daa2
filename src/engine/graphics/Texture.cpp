/*
 * Owns one GL texture, from its creation and sampling settings to its deletion, and uploads pixels
 * to it. Every upload binds the texture first and leaves it bound, on unit 0. Write also takes a
 * new serial, so that users can notice changed content, while WriteRows keeps the old one.
 */
#include "engine/graphics/Texture.h"

#include <GLES3/gl3.h>

#include <atomic>

namespace engine {
namespace {

// Starts at 1, so 0 is never handed out; the counter is atomic and shared by all textures.
uint64_t NextSerial() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

Texture::Texture(const Bitmap& bitmap, TextureOptions options)
    : Texture(bitmap.width, bitmap.height, options) {
  Write(bitmap, 0, 0);
  // Must follow Write, since the smaller levels are computed from the pixels just uploaded.
  if (options.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

Texture::Texture(int width, int height, TextureOptions options) : serial(NextSerial()) {
  glGenTextures(1, &id);
  Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  const GLint filter = options.isNearest ? GL_NEAREST : GL_LINEAR;
  // GL's default filter here expects mipmaps, and a texture without them could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  options.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

Texture::~Texture() { glDeleteTextures(1, &id); }

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id);
}

void Texture::Write(const Bitmap& bitmap, int x, int y) {
  serial = NextSerial();
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

void Texture::WriteRows(const Bitmap& bitmap, int top, int bottom) {
  if (bottom <= top) return;
  Bind();
  // Skips the rows above: for a width of 256 and top 10, it starts at byte 10240.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data() + size_t{4} * bitmap.width * top);
}

}  // namespace engine
