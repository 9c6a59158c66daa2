/*
 * Packs rasterised glyphs into one square bitmap and remembers where each lies. Glyph answers from
 * `entries`, or else rasterises, reserves a place on a shelf, copies the pixels and stores the
 * entry. When there is no room left, the whole atlas is emptied and filled anew. `version` moves
 * with every change to the pixels, `generation` only when earlier places become void.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr int kPadding = 1;

/// Face, glyph, the step between pixels and the pixel size in 64ths.
uint64_t KeyOf(FontFace face, uint32_t glyph, float pixelSize, int subpixel) {
  // Sizes that round to the same 64th share an entry: 20 and 20.001 both give 1280. The mask keeps
  // the size within its 22 bits, below the step.
  const auto sixtyFourths = static_cast<uint64_t>(std::lround(pixelSize * 64)) & 0x3fffff;
  return (static_cast<uint64_t>(face) << 56) | (static_cast<uint64_t>(glyph & 0xffffffff) << 24) |
         (static_cast<uint64_t>(subpixel & 3) << 22) | sixtyFourths;
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Glyph(FontFace face, uint32_t glyph, float pixelSize, int subpixel) {
  static const Entry kNothing;
  static_assert(kSubpixels == 4, "two bits of the key hold the step");
  // Written as a negation so that NaN is turned away too.
  if (!(pixelSize >= 1 && pixelSize <= kLargestPixels)) return kNothing;
  subpixel = std::clamp(subpixel, 0, kSubpixels - 1);
  const uint64_t key = KeyOf(face, glyph, pixelSize, subpixel);
  if (const auto found = entries.find(key); found != entries.end()) return found->second;

  Entry entry;
  const GlyphImage image = Fonts().Rasterise(face, glyph, pixelSize,
                                             static_cast<float>(subpixel) / static_cast<float>(kSubpixels));
  entry.isColourBitmap = image.isColour;
  const int width = image.bitmap.width;
  const int height = image.bitmap.height;
  int x = 0;
  int y = 0;
  // A glyph with no pixels or too large for the atlas skips the copy but is still cached, so it is
  // not rasterised again.
  if (width > 0 && height > 0 && width + 2 * kPadding <= kSize && height + 2 * kPadding <= kSize) {
    if (pixels.pixels.empty()) pixels = Bitmap(kSize, kSize);
    if (!Reserve(width, height, x, y)) {
      // Voids the entries handed out so far, so a reference from an earlier call must not be kept
      // across this one. The second Reserve finds room, as the size was checked above.
      Clear();
      Reserve(width, height, x, y);
    }
    for (int row = 0; row < height; ++row) {
      std::memcpy(pixels.At(x, y + row), image.bitmap.At(0, row), size_t{4} * width);
    }
    ++version;
    entry.isEmpty = false;
    entry.offset = image.offset;
    entry.pixelSize = Vec2(width, height);
    entry.uv = Rect{Vec2(x, y), Vec2(x + width, y + height)};
    entry.uv.min /= static_cast<float>(kSize);
    entry.uv.max /= static_cast<float>(kSize);
  }
  return entries.emplace(key, entry).first->second;
}

void GlyphAtlas::Clear() {
  // Runs while the old pixels and entries are still intact.
  if (beforeClear) beforeClear();
  std::fill(pixels.pixels.begin(), pixels.pixels.end(), uint8_t{0});
  entries.clear();
  shelfX = shelfY = shelfHeight = 0;
  ++version;
  ++generation;
}

// Fills a shelf from left to right and opens the next below its tallest glyph. A 10 by 12 glyph on
// an empty atlas takes 12 by 14 with padding, lands at 1, 1 and moves `shelfX` to 12.
bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
  const int paddedWidth = width + 2 * kPadding;
  const int paddedHeight = height + 2 * kPadding;
  if (shelfX + paddedWidth > kSize) {
    shelfY += shelfHeight;
    shelfX = shelfHeight = 0;
  }
  if (shelfY + paddedHeight > kSize) return false;
  x = shelfX + kPadding;
  y = shelfY + kPadding;
  shelfX += paddedWidth;
  shelfHeight = std::max(shelfHeight, paddedHeight);
  return true;
}

GlyphAtlas& TheGlyphAtlas() {
  static GlyphAtlas atlas;
  return atlas;
}

}  // namespace engine
