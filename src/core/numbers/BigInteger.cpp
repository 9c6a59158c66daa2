/*
 * Checks and tidies decimal text into one canonical form, and cuts the short text straight out of
 * its digits without arithmetic on the value. Equality compares the text, so it relies on each
 * value having just one form.
 */
#include "core/numbers/BigInteger.h"

#include <fmt/core.h>

#include <algorithm>

namespace verdantOrb::Numerics {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

/// The suffix of a value whose decimal exponent is at least basePow + oneLetterCost: "AA", "AB", ... "ZZ",
/// and more letters beyond.
std::string LetterCode(size_t exponent) {
  // Exponent 15 gives 0, "A", padded below to "AA"; 18 gives 1, "AB"; 93 gives 26, "BA".
  size_t number = (exponent - BigInteger::basePow - BigInteger::oneLetterCost) / BigInteger::oneLetterCost;
  const size_t base = BigInteger::letters.size();
  std::string code;
  do {
    code.insert(code.begin(), BigInteger::letters[number % base]);
    number /= base;
  } while (number > 0);
  if (code.size() < 2) code.insert(code.begin(), BigInteger::letters.front());
  return code;
}

}  // namespace

BigInteger::BigInteger(int64_t value) : cachedString(std::to_string(value)) {}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  const bool isNegative = text.front() == '-';
  if (isNegative || text.front() == '+') text.remove_prefix(1);
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // Stops before the last character, so "000" becomes "0" and not the empty text.
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
  // A minus on zero is dropped, so "-0" equals "0".
  const bool isZero = text == "0";
  return BigInteger((isNegative && !isZero ? "-" : "") + std::string(text));
}

std::string BigInteger::Short() const {
  const std::string_view sign = IsNegative() ? "-" : "";
  const std::string_view digits = std::string_view(cachedString).substr(sign.size());
  const size_t exponent = digits.size() - 1;
  constexpr size_t kStep = oneLetterCost;
  if (exponent < kStep) return cachedString;

  // "12345" has exponent 4, so `whole` is 2: "12", then one digit after the point and the first
  // postfix, giving "12.3K".
  const size_t whole = exponent % kStep + 1;
  if (exponent < basePow + kStep) {
    const std::string_view point = whole < kStep ? "." : "";
    return fmt::format("{}{}{}{}{}", sign, digits.substr(0, whole), point,
                       digits.substr(whole, kStep - whole), postfixes[exponent / kStep - 1]);
  }
  // Only a fraction of nothing but zeros goes: 10^15 is "1AA", but 1.1 times that is "1.10AA".
  std::string_view fraction = digits.substr(whole, kStep - whole);
  if (fraction.find_first_not_of('0') == std::string_view::npos) fraction = {};
  return fmt::format("{}{}{}{}{}", sign, digits.substr(0, whole), fraction.empty() ? "" : ".", fraction,
                     LetterCode(exponent));
}

}  // namespace verdantOrb::Numerics
