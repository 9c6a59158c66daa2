// The one picture that holds every glyph drawn so far, for the canvas to upload as a texture.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/graphics/Bitmap.h"
#include "engine/text/FontLibrary.h"

namespace engine {

/// Glyphs are added on first use at the pixel size they are drawn at, with a clear pixel around each so that
/// linear filtering does not bleed. Used from the main thread only.
class GlyphAtlas {
 public:
  static constexpr int kSize = 2048;
  /// Larger glyphs are not drawn: a handful would fill the atlas.
  static constexpr float kLargestPixels = 512;

  /// Where a glyph's pixels are.
  struct Entry {
    Rect uv;
    /// From the pen position on the baseline to the bitmap's top left, in pixels; y grows downward.
    Vec2 offset{0};
    Vec2 pixelSize{0};
    bool isColourBitmap = false;
    /// Nothing to draw: a space, or a glyph under a pixel or larger than kLargestPixels.
    bool isEmpty = true;
  };

  /// Its picture is made with the first glyph: a frame with no text need not fill 16 MB.
  GlyphAtlas() = default;
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// RGBA, kSize square once a glyph was added (empty before), premultiplied alpha: white coverage for
  /// plain glyphs, icons in their colours.
  const Bitmap& Pixels() const { return pixels; }
  /// Changes whenever pixels were added or cleared: upload Pixels() again.
  uint64_t Version() const { return version; }
  /// Changes when the atlas was full and was cleared: every TextLayout of an older generation is stale.
  uint64_t Generation() const { return generation; }
  /// Within a generation glyphs are only added, on the shelf that is open or below it: the rows from
  /// OpenShelfTop() at one time down to FilledRows() at a later time hold every pixel added in between.
  int OpenShelfTop() const { return shelfY; }
  int FilledRows() const { return shelfY + shelfHeight; }

  /// Steps between two pixels at which a plain glyph is drawn, so that it sits where shaping puts it.
  static constexpr int kSubpixels = 4;

  /// Rasterises the glyph on first use, moved right by `subpixel` / kSubpixels of a pixel. When the atlas is
  /// full it is cleared first, starting a generation.
  const Entry& Glyph(FontFace face, uint32_t glyph, float pixelSize, int subpixel = 0);
  /// Empties the atlas and starts a new generation.
  void Clear();

  /// Called just before the atlas is cleared, while it still holds the glyphs of the ending generation.
  std::function<void()> beforeClear;

 private:
  /// A padded area for a bitmap of this size, or false when the atlas is full.
  bool Reserve(int width, int height, int& x, int& y);

  Bitmap pixels;
  uint64_t version = 1;
  uint64_t generation = 1;
  std::unordered_map<uint64_t, Entry> entries;
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
};

GlyphAtlas& TheGlyphAtlas();

}  // namespace engine
