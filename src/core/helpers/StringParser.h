// The shared text forms of times, money, one-decimal numbers and dates, in one culture for all of them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/time/DateTime.h"

namespace verdantOrb::StringParser {

/// "01m 15s", "01m 15s 40ms" with milliseconds in hundredths, or "25h 00m 00s" of the total hours.
/// A negative span reads as zero.
std::string GetTimeString(float seconds, bool isNeedMilli = false);
/// The digits in groups of three, separated by single spaces: "1 234 567".
std::string GetMoneyStringFormat(int64_t money);
/// One digit after the point, rounded: "3.1".
std::string GetFloatFormat(float value);
/// The local calendar date as "MM/dd/yyyy".
std::string GetDate(engine::DateTime date);
/// At least six digits, with leading zeros: "000042".
std::string GetOdometerStringFormat(int64_t value);
/// The float's shortest text cut to `maxLenght` characters, without a trailing point.
std::string GetPercentString(int maxLenght, float f);
std::string GetPercentString(float f);
/// The span's whole hours, minutes and seconds, as GetTimeString shows them.
void GetTime(float totalSeconds, int64_t& hours, int& minutes, int& seconds);

}  // namespace verdantOrb::StringParser
