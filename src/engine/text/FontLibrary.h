// The three typefaces the game draws with, loaded once per process, shaped and rasterised on request.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

enum class FontFace : uint8_t { Regular, Bold, Icons };

/// One glyph of a shaped run, measured in ems so that it serves every size.
struct ShapedGlyph {
  uint32_t glyph = 0;
  /// The index in the run of the first code point the glyph stands for.
  uint32_t cluster = 0;
  float advance = 0;
  /// From the pen position; y grows downward.
  Vec2 offset{0};
};

/// A glyph's pixels: white coverage for a plain glyph, or a colour icon, both with premultiplied alpha.
struct GlyphImage {
  Bitmap bitmap;
  /// From the pen position on the baseline to the bitmap's top left, in pixels; y grows downward.
  Vec2 offset{0};
  bool isColour = false;
};

class FontLibrary {
 public:
  /// Reads "fonts/regular.ttf", "fonts/bold.ttf" and "fonts/icons.ttf". Throws ResourceError naming the file.
  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  bool Has(FontFace face, char32_t code) const;
  /// Left to right, with kerning and without ligatures; the icon face keeps its sequences (flags, families).
  std::vector<ShapedGlyph> Shape(FontFace face, std::u32string_view text) const;
  /// Above and below the baseline, in ems, both positive.
  float Ascender(FontFace face) const;
  float Descender(FontFace face) const;
  /// The glyph drawn for an em of the given pixels, its outline moved right by `shift` pixels (from 0 to 1)
  /// so that it lands between pixels where shaping puts it; icons are scaled down from their bitmap strike
  /// and not moved.
  GlyphImage Rasterise(FontFace face, uint32_t glyph, float pixelSize, float shift = 0) const;

 private:
  struct Loaded;
  std::unique_ptr<Loaded> faces[3];
};

/// Made on first use; needs the running engine to find the resources.
FontLibrary& Fonts();

}  // namespace engine
