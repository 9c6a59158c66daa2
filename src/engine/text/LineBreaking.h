// Breaking shaped text into lines: at spaces, and inside a word that is longer than a line.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/text/ShapedText.h"

namespace engine {

struct TextLine {
  /// Items [begin, end) of the shaped text; spaces that end a line stay on it.
  size_t begin = 0;
  size_t end = 0;
  /// Up to the end of its last word, in ems.
  float width = 0;
};

/// Lines no wider than `limit` ems, except where a single glyph is wider. An infinite limit breaks only at
/// "\n". No items give no lines.
std::vector<TextLine> BrokenLines(const std::vector<ShapedItem>& items, float limit);

}  // namespace engine
