#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/ShapedText.h"

namespace engine {
namespace {

/// Measuring in floats must not turn a text that fits exactly into one that overflows.
constexpr float kTolerance = 1e-3f;
constexpr float kFitStep = 0.5f;

/// The lines of a shaped text at one size, before any glyph is drawn.
struct Measured {
  std::vector<TextLine> lines;
  float size = 0;
  Vec2 extent{0};
  bool overflows = false;
};

/// Where a quad is in canvas units, from the pen position in ems.
struct Pen {
  Vec2 origin{0};
  float size = 0;
  float pixelsPerUnit = 1;
};

float NonNegative(float value) { return std::max(0.0f, value); }  // A non-number gives 0.

Measured Measure(const ShapedText& shaped, const TextStyle& style, Vec2 box, float size) {
  Measured measured;
  measured.size = size;
  const float limit = style.wraps ? box.x / size : std::numeric_limits<float>::infinity();
  measured.lines = BrokenLines(shaped.items, limit);
  for (const TextLine& line : measured.lines)
    measured.extent.x = std::max(measured.extent.x, line.width * size);
  measured.extent.y = static_cast<float>(measured.lines.size()) * size * style.lineSpacing;
  measured.overflows =
      measured.extent.x > box.x + kTolerance || (style.wraps && measured.extent.y > box.y + kTolerance);
  return measured;
}

float AlignedLeft(TextStyle::Align align, float boxWidth, float lineWidth) {
  switch (align) {
    case TextStyle::Align::Left: return 0;
    case TextStyle::Align::Center: return (boxWidth - lineWidth) * 0.5f;
    case TextStyle::Align::Right: return boxWidth - lineWidth;
  }
  return 0;
}

/// Adds the span [left, right) of a line to the links, joining it to the span before when they touch.
void AddLinkSpan(TextLayout& layout, const std::string& address, float left, float right, float top,
                 float bottom, bool joins) {
  if (right <= left) return;
  if (joins && !layout.links.empty() && layout.links.back().address == address) {
    layout.links.back().area.max.x = right;
    return;
  }
  layout.links.push_back(TextLink{Rect{Vec2(left, top), Vec2(right, bottom)}, address});
}

void PlaceLine(const ShapedText& shaped, const TextLine& line, const Pen& pen, float top, float lineHeight,
               TextLayout& layout) {
  GlyphAtlas& atlas = TheGlyphAtlas();
  const float pixelSize = pen.size * pen.pixelsPerUnit;
  // One baseline for every face, so that bold words and icons stand on the same line as the rest.
  const float baseline =
      top +
      (lineHeight + (Fonts().Ascender(FontFace::Regular) - Fonts().Descender(FontFace::Regular)) * pen.size) *
          0.5f;
  const float lineEnd = pen.origin.x + line.width * pen.size;
  float x = pen.origin.x;
  int previousLink = -1;
  for (size_t at = line.begin; at < line.end; ++at) {
    const ShapedItem& item = shaped.items[at];
    if (item.isBreak) continue;
    const CharStyle& style = shaped.rich.styles[item.character];
    const Vec2 penPixels = (Vec2(x, baseline) + item.offset * pen.size) * pen.pixelsPerUnit;
    // A plain glyph is drawn moved by the pen's share of a pixel, in steps, so that the ink of each letter
    // sits where shaping puts it and the gaps in a word stay even. Icons snap to the pixel.
    Vec2 snapped = glm::round(penPixels);
    int subpixel = 0;
    if (item.face != FontFace::Icons) {
      const float steps = std::round(penPixels.x * GlyphAtlas::kSubpixels);
      snapped.x = std::floor(steps / GlyphAtlas::kSubpixels);
      subpixel = static_cast<int>(steps - snapped.x * GlyphAtlas::kSubpixels);
    }
    const GlyphAtlas::Entry& entry = atlas.Glyph(item.face, item.glyph, pixelSize, subpixel);
    if (!entry.isEmpty) {
      const Vec2 corner = (snapped + entry.offset) / pen.pixelsPerUnit;
      layout.glyphs.push_back(GlyphQuad{Rect::At(corner, entry.pixelSize / pen.pixelsPerUnit), entry.uv,
                                        style.color, entry.isColourBitmap});
    }
    const float next = x + item.advance * pen.size;
    if (style.link >= 0) {
      AddLinkSpan(layout, shaped.rich.addresses[style.link], x, std::min(next, lineEnd), top,
                  top + lineHeight, previousLink == style.link);
    }
    previousLink = style.link;
    x = next;
  }
}

TextLayout Placed(const ShapedText& shaped, const Measured& measured, const TextStyle& style, Vec2 box,
                  float pixelsPerUnit) {
  TextLayout layout;
  layout.size = measured.size;
  layout.extent = measured.extent;
  layout.overflows = measured.overflows;
  layout.missingGlyphs = shaped.missing;
  const float lineHeight = measured.size * style.lineSpacing;
  // Twice at most: when the atlas fills up part way, it is cleared and the quads made before are stale.
  for (int attempt = 0; attempt < 2; ++attempt) {
    layout.glyphs.clear();
    layout.links.clear();
    layout.atlasGeneration = TheGlyphAtlas().Generation();
    for (size_t index = 0; index < measured.lines.size(); ++index) {
      const TextLine& line = measured.lines[index];
      const Pen pen{Vec2(AlignedLeft(style.align, box.x, line.width * measured.size), 0), measured.size,
                    pixelsPerUnit};
      PlaceLine(shaped, line, pen, static_cast<float>(index) * lineHeight, lineHeight, layout);
    }
    if (layout.atlasGeneration == TheGlyphAtlas().Generation()) break;
  }
  return layout;
}

/// What nothing can be laid out with gives an empty layout, which overflows unless the text is empty.
bool IsUsable(float size) { return std::isfinite(size) && size > 0; }

TextLayout Unusable(std::string_view richText) {
  TextLayout layout;
  layout.overflows = !richText.empty();
  return layout;
}

float UsablePixels(float pixelsPerUnit) {
  return std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
}

}  // namespace

TextLayout LayOut(std::string_view richText, const TextStyle& style, Vec2 box, float pixelsPerUnit) {
  if (!IsUsable(style.size)) return Unusable(richText);
  box = Vec2(NonNegative(box.x), NonNegative(box.y));
  const ShapedText shaped = Shaped(richText, style);
  return Placed(shaped, Measure(shaped, style, box, style.size), style, box, UsablePixels(pixelsPerUnit));
}

TextLayout LayOutToFit(std::string_view richText, const TextStyle& style, Vec2 box, float minSize,
                       float pixelsPerUnit) {
  if (!IsUsable(style.size)) return Unusable(richText);
  if (!IsUsable(minSize) || minSize > style.size) minSize = style.size;
  box = Vec2(NonNegative(box.x), NonNegative(box.y));
  pixelsPerUnit = UsablePixels(pixelsPerUnit);
  const ShapedText shaped = Shaped(richText, style);

  // Sizes style.size - k * kFitStep for k in [0, steps), then minSize; fitting is assumed to grow as they
  // shrink.
  const auto steps = static_cast<int64_t>(std::min(std::ceil((style.size - minSize) / kFitStep), 1e9f));
  const auto sizeAt = [&](int64_t k) {
    return std::max(minSize, style.size - static_cast<float>(k) * kFitStep);
  };
  Measured best = Measure(shaped, style, box, style.size);
  if (best.overflows && steps > 0) {
    Measured smallest = Measure(shaped, style, box, minSize);
    if (smallest.overflows) return Placed(shaped, smallest, style, box, pixelsPerUnit);
    int64_t fits = steps;  // The smallest k known to fit; 0 is known not to.
    int64_t fails = 0;
    best = std::move(smallest);
    while (fits - fails > 1) {
      const int64_t middle = fails + (fits - fails) / 2;
      Measured tried = Measure(shaped, style, box, sizeAt(middle));
      if (tried.overflows) {
        fails = middle;
      } else {
        fits = middle;
        best = std::move(tried);
      }
    }
  }
  return Placed(shaped, best, style, box, pixelsPerUnit);
}

}  // namespace engine
