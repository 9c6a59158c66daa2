#include "core/localization/Plural.h"

#include <fmt/format.h>

#include "core/helpers/StringParser.h"

namespace verdantOrb::QTools {
namespace {

/// A space that no line breaks at, in UTF-8.
constexpr std::string_view kNoBreakSpace = "\u00A0";

/// The count's digits in groups of three, as money shows them, that stay together on a line.
std::string DigitsOf(int64_t count) {
  std::string digits;
  for (const char c : StringParser::GetMoneyStringFormat(count)) {
    if (c == ' ') {
      digits += kNoBreakSpace;
    } else {
      digits += c;
    }
  }
  return digits;
}

}  // namespace

PluralForm PluralFormOf(std::string_view languageCode, int64_t count) {
  const uint64_t n = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
  if (languageCode != "RU") return n == 1 ? PluralForm::One : PluralForm::Many;
  const uint64_t last = n % 10, lastTwo = n % 100;
  if (last == 1 && lastTwo != 11) return PluralForm::One;
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralForm::Few;
  return PluralForm::Many;
}

std::string_view SuffixOf(PluralForm form) {
  switch (form) {
    case PluralForm::One: return "_one";
    case PluralForm::Few: return "_few";
    case PluralForm::Many: break;
  }
  return "_many";
}

std::string CountText(QTextSource& source, std::string_view key, int64_t count) {
  source.Init(false);
  const PluralForm form = PluralFormOf(source.Language(), count);
  // The texts test reads a counted key as its word with the three suffixes.
  const std::string formKey = std::string(key).append(SuffixOf(form));
  std::optional<std::string> text = source.FindLocalText(formKey);
  if (!text) text = source.FindLocalText(key);
  std::string counted = text.value_or(std::string());
  const std::string digits = DigitsOf(count);
  if (counted.find("{0}") == std::string::npos) return counted.empty() ? digits : digits + " " + counted;
  for (size_t at = counted.find("{0}"); at != std::string::npos; at = counted.find("{0}", at + digits.size()))
    counted.replace(at, 3, digits);
  return counted;
}

}  // namespace verdantOrb::QTools
