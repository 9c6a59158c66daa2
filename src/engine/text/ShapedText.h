// Rich text shaped into glyphs in ems, each from the face that has it, ready to be broken into lines.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct ShapedItem {
  FontFace face = FontFace::Regular;
  uint32_t glyph = 0;
  /// The index in RichText::text of the first code point the glyph stands for.
  uint32_t character = 0;
  float advance = 0;
  Vec2 offset{0};
  /// A place to break a line after.
  bool isSpace = false;
  /// "\n": stands for no glyph.
  bool isBreak = false;
};

struct ShapedText {
  RichText rich;
  std::vector<ShapedItem> items;
  std::vector<char32_t> missing;
};

/// Falls back from the text face to the other text face, then to the icon face. A variation selector picks
/// the icon (U+FE0F) or the text (U+FE0E) face where both have the character. Shaped runs are cached.
ShapedText Shaped(std::string_view richText, const TextStyle& style);

}  // namespace engine
