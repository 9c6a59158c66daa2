// The profile file: the standard Base64 text of the compact UTF-8 JSON of a GameData.
//
// Keys are the field names in declaration order, and every field is written but the link to the day before:
// the last day carries the day before it, which carries none. Enumerations are their numbers, dates their
// 64-bit binary form, and floats the shortest text that reads back to the same float. A non-finite float is
// written as the nearest finite one.
//
// Reading is lenient: a missing key keeps the constructor's value, an unknown key is ignored, a value of the
// wrong kind counts as missing, a list entry whose enumerations name no member is dropped (a wheel sector
// keeps None instead), and any depth of days is accepted without recursing into it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/GameData.h"

namespace verdantOrb::SaveFormat {

std::string ToJson(const GameData& profile);
std::string Encode(const GameData& profile);

/// None when the text is not a profile: not JSON, or not an object. The profile is brought into range.
Live<GameData> FromJson(std::string_view json);
/// None also when the file is far larger than any profile.
Live<GameData> Decode(std::string_view fileText);

}  // namespace verdantOrb::SaveFormat
