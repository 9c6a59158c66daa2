// Standard Base64 of text bytes (the RFC 4648 alphabet with "=" padding, no line breaks), and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verdantOrb::Base64 {

std::string Encode(std::string_view text);
/// None when the text is not Base64. White space between the characters is skipped.
std::optional<std::string> Decode(std::string_view base64);

}  // namespace verdantOrb::Base64
