// Text with its tags read: each character with the colour, face and link its tags give it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct CharStyle {
  Color color{1};
  bool bold = false;
  /// An index in RichText::addresses, or -1.
  int link = -1;
};

struct RichText {
  std::u32string text;
  /// One per character of `text`.
  std::vector<CharStyle> styles;
  std::vector<std::string> addresses;
};

/// Reads "<#rrggbb>", "<color=#rrggbb>" ... "</color>", "<b>" ... "</b>" and "<link=ADDRESS>" ... "</link>".
/// A tag that is unknown, malformed or never closed stays in the text as written, as does a stray closing
/// tag. Malformed UTF-8 becomes U+FFFD.
/// A tag's colour keeps the alpha of the base colour, so that fading text fades its coloured parts too.
RichText ParseRichText(std::string_view source, CharStyle base);

/// The code points of UTF-8 text; each malformed sequence becomes one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Adds one code point to UTF-8 text.
void AppendUtf8(std::string& text, char32_t code);

}  // namespace engine
