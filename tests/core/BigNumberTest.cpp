/*
 * Pins down how large whole numbers are shortened, parsed and printed, and how a BigNumber stays
 * in step with its text. The BigInteger tests go from values that fit 64 bits to ones with
 * thousands of digits. The BigNumber test treats cachedString as a second way in, which is read
 * back when the value is next asked for.
 */
#include "core/numbers/BigNumber.h"

#include <gmock/gmock.h>

#include <limits>

namespace verdantOrb {
namespace {

using Numerics::BigInteger;

// Digits beyond the third are cut, not rounded: 12399 gives 12.3K and 999999 stays 999K. From
// 10^15 on, two-letter codes begin and a zero fraction is dropped, hence 1AA beside 1.00T's style
// of 1.00M. The least int64_t is included because its magnitude does not fit the type.
TEST(BigIntegerTest, ShortText) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.00K"},
      {1234, "1.23K"},
      {12399, "12.3K"},
      {999999, "999K"},
      {1000000, "1.00M"},
      {2147483647, "2.14B"},
      {999999999999999, "999T"},
      {1000000000000000, "1AA"},
      {1220000000000000, "1.22AA"},
      {1050000000000000, "1.05AA"},
      {1500000000000000, "1.50AA"},
      {12000000000000000, "12AA"},
      {123400000000000000, "123AA"},
      {1000000000000000000, "1AB"},
      {std::numeric_limits<int64_t>::max(), "9.22AB"},
      {-999, "-999"},
      {-1000, "-1.00K"},
      {-12345, "-12.3K"},
      {std::numeric_limits<int64_t>::min(), "-9.22AB"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(BigInteger(value).Short(), text) << value;
}

// AA stands at 15 zeros and the code advances by one for every three more: 30 zeros are (30 - 15)
// / 3 = 5 steps, giving AF. ZZ is step 675, and step 676 takes a third letter as BAA, with A
// acting as the zero digit.
TEST(BigIntegerTest, ValuesBeyondSixtyFourBitsTakeLongerCodes) {
  const std::pair<int, const char*> cases[] = {
      {30, "1AF"}, {90, "1AZ"}, {93, "1BA"}, {2040, "1ZZ"}, {2043, "1BAA"}};
  for (const auto& [zeros, text] : cases) {
    EXPECT_EQ(BigInteger::Parse("1" + std::string(zeros, '0'))->Short(), text) << zeros;
  }
}

TEST(BigIntegerTest, DecimalTextRoundTrips) {
  EXPECT_EQ(BigInteger(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
  EXPECT_EQ(BigInteger().ToString(), "0");
  const std::pair<const char*, const char*> good[] = {
      {" 42 ", "42"}, {"+7", "7"},      {"-0", "0"},
      {"007", "7"},   {"-0012", "-12"}, {"123456789012345678901234567890", "123456789012345678901234567890"}};
  for (const auto& [text, decimal] : good) EXPECT_EQ(BigInteger::Parse(text)->ToString(), decimal) << text;
  // Spaces around the number, one sign and leading zeros are accepted; a lone sign, an inner
  // space, an exponent or a hex prefix gives no value at all.
  for (const char* bad : {"", " ", "-", "+", "1e3", "12a", "--1", "1 2", "0x10"}) {
    EXPECT_EQ(BigInteger::Parse(bad), std::nullopt) << bad;
  }
}

TEST(BigNumberTest, TheTextIsReadAgainWhenChangedFromOutside) {
  BigNumber number;
  EXPECT_EQ(number.cachedString, "0");
  EXPECT_EQ(number.Short(), "0");

  number.SetValue(1234);
  EXPECT_EQ(number.cachedString, "1234");
  number.cachedString = "5000";
  EXPECT_EQ(number.Short(), "5.00K");

  // Unreadable text does not disturb the last good value, and reading Value() puts that value's
  // text back, so the order of these two checks matters.
  number.cachedString = "five";
  EXPECT_EQ(number.Value(), BigInteger(5000));
  EXPECT_EQ(number.cachedString, "5000");
}

}  // namespace
}  // namespace verdantOrb
