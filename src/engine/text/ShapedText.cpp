/*
 * Shaping goes from characters to faces to runs. Shaped parses the tags, replaces control
 * characters, picks a face for each character with FaceFor, then shapes each stretch of one face
 * through the cache in ShapedRun. Characters are replaced one for one, so text, styles, faces and
 * isKept share the same indices, and an item's `character` can look up any of them.
 */
#include "engine/text/ShapedText.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

/// Runs kept shaped; the canvas lays out the same labels every frame.
constexpr size_t kCachedRuns = 4096;

/// Characters that take the face of the one before: selectors, joiners, skin tones, keycaps, tags.
bool JoinsPrevious(char32_t code) {
  return (code >= 0xfe00 && code <= 0xfe0f) || code == 0x200c || code == 0x200d || code == 0x20e3 ||
         (code >= 0x1f3fb && code <= 0x1f3ff) || (code >= 0xe0020 && code <= 0xe007f) ||
         (code >= 0xe0100 && code <= 0xe01ef);
}

/// Never drawn, so never missing.
bool IsIgnorable(char32_t code) {
  return (code >= 0xfe00 && code <= 0xfe0f) || (code >= 0x200b && code <= 0x200f) || code == 0x2060 ||
         code == 0xfeff || (code >= 0xe0000 && code <= 0xe0fff);
}

FontFace FaceFor(const std::u32string& text, size_t at, FontFace textFace, FontFace previous,
                 std::vector<char32_t>& missing) {
  const char32_t code = text[at];
  // Staying in the previous face keeps a sequence such as an emoji and its skin tone in one run,
  // so that the font can shape it as one.
  if (at > 0 && JoinsPrevious(code)) return previous;
  const FontLibrary& fonts = Fonts();
  const char32_t next = at + 1 < text.size() ? text[at + 1] : 0;
  // Has to come before the text faces, which would otherwise win wherever they have the character
  // too.
  if (next == 0xfe0f && fonts.Has(FontFace::Icons, code)) return FontFace::Icons;
  if (fonts.Has(textFace, code)) return textFace;
  const FontFace otherText = textFace == FontFace::Bold ? FontFace::Regular : FontFace::Bold;
  if (fonts.Has(otherText, code)) return otherText;
  if (fonts.Has(FontFace::Icons, code)) return FontFace::Icons;
  if (!IsIgnorable(code) && std::find(missing.begin(), missing.end(), code) == missing.end()) {
    missing.push_back(code);
  }
  return textFace;
}

// The face leads the key, since the same characters shape differently in another face. The
// returned reference holds until a later call clears the full cache, so use it before shaping
// another run.
const std::vector<ShapedGlyph>& ShapedRun(FontFace face, std::u32string_view run) {
  static std::unordered_map<std::u32string, std::vector<ShapedGlyph>> cache;
  std::u32string key;
  key.reserve(run.size() + 1);
  key += static_cast<char32_t>(face);
  key += run;
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  if (cache.size() >= kCachedRuns) cache.clear();
  return cache.emplace(std::move(key), Fonts().Shape(face, run)).first->second;
}

}  // namespace

ShapedText Shaped(std::string_view richText, const TextStyle& style) {
  ShapedText shaped;
  shaped.rich = ParseRichText(richText, CharStyle{style.color, style.bold});
  std::u32string& text = shaped.rich.text;
  // A no-break space is drawn as a space that no line breaks after.
  constexpr char32_t kNoBreakSpace = 0xa0;
  // Once replaced, a no-break space looks like any other, so this remembers where no line may
  // break.
  std::vector<bool> isKept(text.size(), false);
  for (size_t at = 0; at < text.size(); ++at) {
    char32_t& code = text[at];
    if ((code < 0x20 && code != '\n') || code == 0x7f) code = ' ';  // Tabs and other controls show as spaces.
    if (code == kNoBreakSpace) {
      code = ' ';
      isKept[at] = true;
    }
  }

  std::vector<FontFace> faces(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n') continue;
    const FontFace textFace = shaped.rich.styles[at].bold ? FontFace::Bold : FontFace::Regular;
    faces[at] = FaceFor(text, at, textFace, at > 0 ? faces[at - 1] : textFace, shaped.missing);
  }

  // Runs end at "\n" or a change of face, not of colour, so a word coloured in part is still
  // shaped whole.
  for (size_t begin = 0; begin < text.size();) {
    if (text[begin] == '\n') {
      shaped.items.push_back(ShapedItem{.character = static_cast<uint32_t>(begin), .isBreak = true});
      ++begin;
      continue;
    }
    size_t end = begin + 1;
    while (end < text.size() && text[end] != '\n' && faces[end] == faces[begin]) ++end;
    for (const ShapedGlyph& glyph :
         ShapedRun(faces[begin], std::u32string_view(text).substr(begin, end - begin))) {
      // Clusters count from the start of the run, which lets a cached run serve anywhere: cluster
      // 2 in a run that begins at 5 is character 7.
      const uint32_t character = static_cast<uint32_t>(begin) + glyph.cluster;
      shaped.items.push_back(ShapedItem{faces[begin], glyph.glyph, character, glyph.advance, glyph.offset,
                                        text[character] == ' ' && !isKept[character]});
    }
    begin = end;
  }
  return shaped;
}

}  // namespace engine
