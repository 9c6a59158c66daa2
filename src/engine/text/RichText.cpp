/*
 * Turns tagged UTF-8 into code points with one style each. Tokenised cuts the source into text and
 * tags, Match marks the tags that have a partner, and ParseRichText walks the tokens in order,
 * styling text by the tags open around it. Matching has to come first, because only a later
 * closing tag decides whether an opening tag is markup or plain text. Tokens hold views into the
 * source, which must outlive them.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// How far a tag's ">" is looked for, which keeps text full of "<" linear.
constexpr size_t kLongestTag = 2048;

enum class TagKind { Color, Bold, Link };

/// A piece of the source: text, or a tag that may turn out to be text after all.
struct Token {
  enum class Type { Text, Open, Close } type = Type::Text;
  TagKind kind = TagKind::Color;
  std::string_view source;
  Color color{1};
  std::string_view address;
  // Set by Match; a tag left false is written out as text from `source`.
  bool isMatched = false;
};

/// The tag between "<" and ">", or none when it is not one of ours.
std::optional<Token> ReadTag(std::string_view inside) {
  using Type = Token::Type;
  if (inside == "b") return Token{Type::Open, TagKind::Bold};
  if (inside == "/b") return Token{Type::Close, TagKind::Bold};
  if (inside == "/color") return Token{Type::Close, TagKind::Color};
  if (inside == "/link") return Token{Type::Close, TagKind::Link};
  if (inside.starts_with("link=")) {
    if (inside.size() == 5) return std::nullopt;
    Token link{Type::Open, TagKind::Link};
    link.address = inside.substr(5);
    return link;
  }
  std::string_view colour = inside;
  // Both spellings meet here: "color=#" loses its prefix, and the rest must start with "#", so
  // "color=red" stays text.
  if (colour.starts_with("color=")) colour.remove_prefix(6);
  if (!colour.starts_with('#')) return std::nullopt;
  const std::optional<Color> parsed = ParseColor(colour);
  if (!parsed) return std::nullopt;
  Token open{Type::Open, TagKind::Color};
  open.color = *parsed;
  return open;
}

std::vector<Token> Tokenised(std::string_view source) {
  std::vector<Token> tokens;
  size_t textBegin = 0;
  const auto endText = [&](size_t at) {
    if (at > textBegin)
      tokens.push_back(Token{Token::Type::Text, TagKind::Color, source.substr(textBegin, at - textBegin)});
  };
  for (size_t at = 0; at < source.size(); ++at) {
    if (source[at] != '<') continue;
    const size_t close = source.substr(at, kLongestTag).find('>');
    if (close == std::string_view::npos) continue;
    std::optional<Token> tag = ReadTag(source.substr(at + 1, close - 1));
    // Moves on by one byte only, so in "a < <b>" the second "<" still gets its turn.
    if (!tag) continue;
    endText(at);
    tag->source = source.substr(at, close + 1);
    tokens.push_back(*tag);
    // In "x<b>y", `at` is 1 and `close` is 2: `at` moves to the ">" at 3, the loop steps over it,
    // and text resumes at 4.
    at += close;
    textBegin = at + 1;
  }
  endText(source.size());
  return tokens;
}

/// Pairs each closing tag with the latest open tag of its kind; the others stay unmatched.
void Match(std::vector<Token>& tokens) {
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].type == Token::Type::Open) open.push_back(i);
    if (tokens[i].type != Token::Type::Close) continue;
    const auto partner = std::find_if(open.rbegin(), open.rend(), [&](size_t candidate) {
      return tokens[candidate].kind == tokens[i].kind;
    });
    if (partner == open.rend()) continue;
    tokens[*partner].isMatched = tokens[i].isMatched = true;
    // next(partner).base() points at the partner itself. Only that entry goes, so pairs may
    // overlap, as in "<b><#rrggbb></b></color>".
    open.erase(std::next(partner).base());
  }
}

}  // namespace

RichText ParseRichText(std::string_view source, CharStyle base) {
  std::vector<Token> tokens = Tokenised(source);
  Match(tokens);

  RichText rich;
  // Open tags in force, latest last; a closing tag removes the latest of its kind, wherever it stands.
  std::vector<const Token*> active;
  std::vector<int> activeLinks;
  for (const Token& token : tokens) {
    if (token.isMatched && token.type == Token::Type::Open) {
      active.push_back(&token);
      if (token.kind == TagKind::Link) {
        activeLinks.push_back(static_cast<int>(rich.addresses.size()));
        rich.addresses.emplace_back(token.address);
      }
      continue;
    }
    if (token.isMatched) {
      // Match paired tags by the same latest-of-its-kind rule, so the partner is in `active`; if
      // it were not, std::next would step past rend().
      const auto opened = std::find_if(active.rbegin(), active.rend(),
                                       [&](const Token* candidate) { return candidate->kind == token.kind; });
      if (token.kind == TagKind::Link) activeLinks.pop_back();
      active.erase(std::next(opened).base());
      continue;
    }
    CharStyle style = base;
    for (const Token* tag : active) {
      // The innermost colour wins. Alpha is multiplied by the base's and not by outer tags', so
      // nesting does not fade text further.
      if (tag->kind == TagKind::Color) style.color = Color(Vec3(tag->color), tag->color.a * base.color.a);
      if (tag->kind == TagKind::Bold) style.bold = true;
    }
    if (!activeLinks.empty()) style.link = activeLinks.back();
    const std::u32string text = DecodeUtf8(token.source);
    rich.text += text;
    rich.styles.insert(rich.styles.end(), text.size(), style);
  }
  return rich;
}

// The lead byte tells the length and each later byte carries six bits: 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  codes.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at]);
    // 0x80 to 0xC1 are continuation bytes or leads of overlong pairs, and leads from 0xF5 would
    // pass 0x10FFFF; length 0 makes each a single U+FFFD.
    const int length = lead < 0x80   ? 1
                       : lead < 0xc2 ? 0
                       : lead < 0xe0 ? 2
                       : lead < 0xf0 ? 3
                       : lead < 0xf5 ? 4
                                     : 0;
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
    int read = 1;
    for (; length > 1 && read < length && at + read < text.size(); ++read) {
      const auto next = static_cast<uint8_t>(text[at + read]);
      // The offending byte is not consumed: E2 82 41 gives one U+FFFD and then "A".
      if ((next & 0xc0) != 0x80) break;
      code = (code << 6) | (next & 0x3f);
    }
    const bool isOverlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool isValid = length > 0 && read == length && !isOverlong && code <= 0x10ffff &&
                         !(code >= 0xd800 && code <= 0xdfff);
    codes += isValid ? code : kReplacement;
    at += std::max(read, 1);
  }
  return codes;
}

}  // namespace engine
