// Rich text laid out in a box: the glyph quads a canvas draws, what was measured, and where the links are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct TextStyle {
  /// In canvas units: the height of the em.
  float size = 17;
  bool bold = false;
  Color color{1};
  enum class Align { Left, Center, Right } align = Align::Left;
  bool wraps = true;
  /// Distance from one baseline to the next, in multiples of the size.
  float lineSpacing = 1.15f;
};

/// One glyph drawn from the atlas.
struct GlyphQuad {
  /// In canvas units, relative to the box's top left.
  Rect area;
  /// In the atlas, from 0 to 1.
  Rect uv;
  /// Straight, not premultiplied: the text's colour at this glyph.
  Color color{1};
  /// A colour icon, drawn as it is in the atlas and not tinted by `color` (its alpha still applies).
  bool isColourBitmap = false;
};

/// A tappable span; a link broken over lines gives one per line.
struct TextLink {
  Rect area;
  std::string address;
};

struct TextLayout {
  std::vector<GlyphQuad> glyphs;
  /// The size actually used, in canvas units.
  float size = 0;
  /// The measured width and height of the text; lines start at the top of the box.
  Vec2 extent{0};
  /// Too wide for the box when not wrapping, or taller than the box when wrapping.
  bool overflows = false;
  /// Code points that no face has, each once, in order of first use.
  std::vector<char32_t> missingGlyphs;
  std::vector<TextLink> links;
  /// The atlas generation the uvs refer to. When GlyphAtlas::Generation() differs, lay out again.
  uint64_t atlasGeneration = 0;
};

/// Tags: "<#rrggbb>" or "<color=#rrggbb>" to "</color>" (nesting), "<b>" to "</b>", "<link=ADDRESS>" to
/// "</link>". Anything else, an unknown or unclosed tag included, is shown as written; "\n" breaks a line.
/// Needs no GL context; adds the glyphs it uses to TheGlyphAtlas(). Main thread only.
TextLayout LayOut(std::string_view richText, const TextStyle& style, Vec2 box, float pixelsPerUnit);

/// The largest size from style.size down to minSize at which the text fits the box; when even minSize
/// does not fit, the layout at minSize with `overflows` set.
TextLayout LayOutToFit(std::string_view richText, const TextStyle& style, Vec2 box, float minSize,
                       float pixelsPerUnit);

}  // namespace engine
