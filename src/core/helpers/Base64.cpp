/*
 * Turns each three bytes into four characters of six bits and back, passing both ways through a
 * 24-bit group. Decode first drops white space, then checks the length, and gives up at the first
 * character outside the alphabet.
 */
#include "core/helpers/Base64.h"

#include <array>
#include <cstdint>

namespace verdantOrb::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

// Reverse of kAlphabet for all 256 byte values, so a lookup by unsigned char cannot leave the
// table.
constexpr std::array<int, 256> kValues = [] {
  std::array<int, 256> values{};
  values.fill(kNotBase64);
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return values;
}();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Encode(std::string_view text) {
  std::string encoded;
  encoded.reserve((text.size() + 2) / 3 * 4);
  for (size_t i = 0; i < text.size(); i += 3) {
    const size_t count = std::min<size_t>(3, text.size() - i);
    uint32_t group = 0;
    for (size_t j = 0; j < 3; ++j) {
      group = group << 8 | (j < count ? static_cast<unsigned char>(text[i + j]) : 0u);
    }
    // A group of count bytes fills count + 1 characters and the rest is padding: "M" (77) gives 19
    // and 16, so "TQ==".
    for (size_t j = 0; j < 4; ++j) encoded += j <= count ? kAlphabet[group >> (18 - 6 * j) & 63] : '=';
  }
  return encoded;
}

std::optional<std::string> Decode(std::string_view base64) {
  std::string characters;
  characters.reserve(base64.size());
  for (const char c : base64) {
    if (!IsSpace(c)) characters += c;
  }
  if (characters.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  // At most two "=" count as padding; one anywhere else is looked up below and refused.
  while (padding < 2 && characters.size() > padding && characters[characters.size() - 1 - padding] == '=') {
    ++padding;
  }
  std::string decoded;
  decoded.reserve(characters.size() / 4 * 3);
  for (size_t i = 0; i < characters.size(); i += 4) {
    const bool isLast = i + 4 == characters.size();
    const size_t present = isLast ? 4 - padding : 4;
    uint32_t group = 0;
    for (size_t j = 0; j < 4; ++j) {
      const int value = j < present ? kValues[static_cast<unsigned char>(characters[i + j])] : 0;
      if (value == kNotBase64) return std::nullopt;
      group = group << 6 | static_cast<uint32_t>(value);
    }
    // Two characters carry one byte, three carry two and four carry three, so "TQ==" gives back
    // just "M".
    for (size_t j = 0; j + 1 < present; ++j) decoded += static_cast<char>(group >> (16 - 8 * j) & 255);
  }
  return decoded;
}

}  // namespace verdantOrb::Base64
