// The shared text forms of times, money, one-decimal numbers and dates. Numbers and dates follow the language
// of the texts (its code, such as "DE"); times and money read the same in every language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace verdantOrb::StringParser {

/// "01m 15s", "01m 15s 40ms" with milliseconds in hundredths, or "25h 00m 00s" of the total hours.
/// A negative span reads as zero.
std::string GetTimeString(float seconds, bool isNeedMilli = false);
/// The digits in groups of three, separated by single spaces: "1 234 567".
std::string GetMoneyStringFormat(int64_t money);
/// One digit after the language's decimal mark, rounded: "3.1" in English, "3,1" in Russian and German.
std::string GetFloatFormat(float value, std::string_view languageCode);
/// In the language of the texts shown.
std::string GetFloatFormat(float value);
/// The local calendar date in the language's short form: "01/15/2030" in English, "15.01.2030" in Russian
/// and German.
std::string GetDate(engine::DateTime date, std::string_view languageCode);
/// In the language of the texts shown.
std::string GetDate(engine::DateTime date);
/// At least six digits, with leading zeros: "000042".
std::string GetOdometerStringFormat(int64_t value);
/// The float's shortest text cut to `maxLenght` characters, without a trailing point.
std::string GetPercentString(int maxLenght, float f);
std::string GetPercentString(float f);
/// The span's whole hours, minutes and seconds, as GetTimeString shows them.
void GetTime(float totalSeconds, int64_t& hours, int& minutes, int& seconds);

}  // namespace verdantOrb::StringParser
