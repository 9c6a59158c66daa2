// A signed whole number of any size, with its decimal text and its short text ("12.3K", "1.22AA").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace verdantOrb::Numerics {

/// Held as its decimal text, since values are only made, written and shortened.
class BigInteger {
 public:
  static constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  /// Decimal places per suffix step.
  static constexpr int oneLetterCost = 3;
  /// Below 10^(basePow + oneLetterCost) the short text takes one of the postfixes.
  static constexpr int basePow = 12;
  static constexpr std::string_view postfixes = "KMBTQX";

  BigInteger() = default;
  /// Exact for every 64-bit value, so 32-bit ones too.
  BigInteger(int64_t value);  // NOLINT(google-explicit-constructor)

  /// Decimal digits with an optional sign, and white space around them; none for anything else.
  static std::optional<BigInteger> Parse(std::string_view text);

  /// A leading "-" when negative, no leading zeros, "0" for zero.
  const std::string& ToString() const { return cachedString; }
  /// Below 1000 the decimal text; then three digits and a suffix from "KMBTQX" ("1.00K", "12.3K", "123K");
  /// from 10^15 up to three digits, a zero fraction dropped, and a two-letter code from "AA" for 10^15.
  /// Digits are cut, never rounded, and a negative value keeps its sign.
  std::string Short() const;

  bool IsNegative() const { return cachedString.front() == '-'; }
  bool operator==(const BigInteger&) const = default;

 private:
  explicit BigInteger(std::string decimal) : cachedString(std::move(decimal)) {}

  std::string cachedString = "0";
};

}  // namespace verdantOrb::Numerics
