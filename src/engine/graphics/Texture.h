// A picture on the GPU.
#pragma once

#include <cstdint>

#include "engine/graphics/Bitmap.h"

namespace engine {

struct TextureOptions {
  bool hasMipmaps = false;
  bool repeats = false;
  /// Each pixel reads the texel it falls on, unblended with its neighbours.
  bool isNearest = false;
};

class Texture {
 public:
  explicit Texture(const Bitmap& bitmap, TextureOptions options = {});
  /// With undefined content, to be filled by Write.
  Texture(int width, int height, TextureOptions options = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  void Bind(int unit = 0) const;
  void Write(const Bitmap& bitmap, int x, int y);
  /// The rows from `top` to `bottom` of a bitmap as wide as the texture, to the same rows of it, for a
  /// texture that only gains pixels that were never drawn from, as an atlas that grows.
  void WriteRows(const Bitmap& bitmap, int top, int bottom);

  /// Tells what it holds: it changes with every Write (not with rows gained), and no two textures ever had
  /// the same one.
  uint64_t Serial() const { return serial; }
  /// Its name in GL, for what the engine draws into it.
  unsigned Id() const { return id; }

 private:
  unsigned id = 0;
  uint64_t serial = 0;
};

}  // namespace engine
