// A picture on the GPU.
#pragma once

#include "engine/graphics/Bitmap.h"

namespace engine {

struct TextureOptions {
  bool hasMipmaps = false;
  bool repeats = false;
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
  /// The rows from `top` to `bottom` of a bitmap as wide as the texture, to the same rows of it.
  void WriteRows(const Bitmap& bitmap, int top, int bottom);

 private:
  unsigned id = 0;
};

}  // namespace engine
