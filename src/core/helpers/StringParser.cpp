/*
 * Formats times, money, dates and plain numbers as text for display. Times pass through SpanOf,
 * which rounds once to whole milliseconds, so the parts always agree with each other. Decimal
 * marks and date order come from CultureOf; the overloads without a language code ask the
 * localization manager for the current one on each call.
 */
#include "core/helpers/StringParser.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/localization/QLocalizationManager.h"
#include "engine/base/Math.h"

namespace verdantOrb::StringParser {
namespace {

struct Span {
  int64_t hours;
  int minutes;
  int seconds;
  int milliseconds;
};

/// Whole milliseconds, as the span of a float of seconds is kept.
Span SpanOf(float seconds) {
  // Rounding comes before the split, so 59.9996 seconds is 1 minute 0 seconds and not 59 seconds.
  // Negative times become 0.
  const int64_t total = std::max<int64_t>(engine::RoundToLong(static_cast<double>(seconds) * 1000), 0);
  // 3725.5 seconds is 3,725,500 ms, which splits into 1 hour, 2 minutes, 5 seconds and 500 ms.
  return {.hours = total / 3'600'000,
          .minutes = static_cast<int>(total / 60'000 % 60),
          .seconds = static_cast<int>(total / 1000 % 60),
          .milliseconds = static_cast<int>(total % 1000)};
}

/// How a language writes numbers and dates.
struct Culture {
  char decimalMark;
  bool isDayFirst;
};

/// Russian and German write a decimal comma and the day first; any other code is read as English.
Culture CultureOf(std::string_view languageCode) {
  if (languageCode == "RU" || languageCode == "DE") return {.decimalMark = ',', .isDayFirst = true};
  return {.decimalMark = '.', .isDayFirst = false};
}

std::string CurrentLanguage() {
  auto& texts = QTools::QLocalizationManager::Instance();
  // Runs before the language is read, on every call.
  texts.Init(false);
  return texts.Language();
}

/// The magnitude of any 64-bit value, INT64_MIN included.
uint64_t Magnitude(int64_t value) {
  // Negates after the cast, because negating INT64_MIN as a signed value would overflow.
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

std::string GetTimeString(float seconds, bool isNeedMilli) {
  const Span span = SpanOf(seconds);
  // From one hour on the milliseconds are left out, even when isNeedMilli is set.
  if (span.hours >= 1) return fmt::format("{}h {:02}m {:02}s", span.hours, span.minutes, span.seconds);
  if (isNeedMilli)
    return fmt::format("{:02}m {:02}s {:02}ms", span.minutes, span.seconds, span.milliseconds / 10);
  // Minutes stay below 60 here, since a full hour has already returned above.
  return fmt::format("{:02}m {:02}s", span.minutes, span.seconds);
}

std::string GetMoneyStringFormat(int64_t money) {
  const std::string digits = std::to_string(Magnitude(money));
  std::string grouped = money < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A space goes in wherever a multiple of three digits remains: 1234567 has 6 left at index 1
    // and 3 left at index 4, giving "1 234 567".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

std::string GetFloatFormat(float value, std::string_view languageCode) {
  std::string text = fmt::format("{:.1f}", value);
  std::ranges::replace(text, '.', CultureOf(languageCode).decimalMark);
  return text;
}

std::string GetFloatFormat(float value) { return GetFloatFormat(value, CurrentLanguage()); }

std::string GetDate(engine::DateTime date, std::string_view languageCode) {
  const engine::CalendarDate day = date.LocalDate();
  // 5 March 2024 reads 05.03.2024 with the day first, otherwise 03/05/2024.
  if (CultureOf(languageCode).isDayFirst)
    return fmt::format("{:02}.{:02}.{:04}", day.day, day.month, day.year);
  return fmt::format("{:02}/{:02}/{:04}", day.month, day.day, day.year);
}

std::string GetDate(engine::DateTime date) { return GetDate(date, CurrentLanguage()); }

std::string GetOdometerStringFormat(int64_t value) {
  // The sign stays outside the zero padding, so -42 gives "-000042"; longer numbers keep all their
  // digits.
  return fmt::format("{}{:06}", value < 0 ? "-" : "", Magnitude(value));
}

std::string GetPercentString(int maxLenght, float f) {
  std::string text = fmt::format("{}", f);
  // Cuts the text without rounding: at length 3, 0.256 gives "0.2". A negative length counts as 0
  // and gives empty text.
  text.resize(std::min(text.size(), static_cast<size_t>(std::max(maxLenght, 0))));
  // 12.5 cut to three characters is "12.", so the bare point goes too.
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string GetPercentString(float f) { return GetPercentString(3, f); }

void GetTime(float totalSeconds, int64_t& hours, int& minutes, int& seconds) {
  // Shares SpanOf with GetTimeString, so both split a time alike.
  const Span span = SpanOf(totalSeconds);
  hours = span.hours;
  minutes = span.minutes;
  seconds = span.seconds;
}

}  // namespace verdantOrb::StringParser
