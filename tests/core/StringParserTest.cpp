/*
 * Pins the exact strings that StringParser gives for times, money, padded numbers, percentages,
 * dates and decimals. Each test feeds a table or a few values to static functions that need no
 * engine, so a changed string here is a change in what is displayed.
 */
#include "core/helpers/StringParser.h"

#include <gmock/gmock.h>

#include <limits>

namespace verdantOrb {
namespace {

TEST(StringParserTest, TimeShowsTotalHoursAndHundredthsOfMilliseconds) {
  struct Case {
    float seconds;
    bool isNeedMilli;
    const char* text;
  };
  // Parts are cut, not rounded: 0.999 gives 99 and 0.005 gives 00. Hours are not folded into days,
  // the "ms" part is dropped once hours are shown (3600 with true), and a negative time reads as
  // zero.
  const Case cases[] = {
      {59.4f, false, "00m 59s"},      {59.4f, true, "00m 59s 40ms"},  {75, false, "01m 15s"},
      {3725, false, "1h 02m 05s"},    {3600, true, "1h 00m 00s"},     {86400, false, "24h 00m 00s"},
      {90000, false, "25h 00m 00s"},  {90061, false, "25h 01m 01s"},  {-5, true, "00m 00s 00ms"},
      {0.005f, true, "00m 00s 00ms"}, {0.999f, true, "00m 00s 99ms"},
  };
  for (const auto& [seconds, isNeedMilli, text] : cases) {
    EXPECT_EQ(StringParser::GetTimeString(seconds, isNeedMilli), text) << seconds;
  }
  int64_t hours = 0;
  int minutes = 0, seconds = 0;
  StringParser::GetTime(90061, hours, minutes, seconds);
  EXPECT_EQ(std::tuple(hours, minutes, seconds), std::tuple(25, 1, 1));
}

TEST(StringParserTest, MoneyIsGroupedByThreesWithoutOuterSpaces) {
  // The smallest int64_t has no positive counterpart in its type, so negating it before grouping
  // would overflow. The minus sign stands directly before the first group.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},          {999, "999"},
      {1000, "1 000"},   {1234567, "1 234 567"},
      {-1234, "-1 234"}, {std::numeric_limits<int64_t>::min(), "-9 223 372 036 854 775 808"},
  };
  for (const auto& [money, text] : cases) EXPECT_EQ(StringParser::GetMoneyStringFormat(money), text);
}

TEST(StringParserTest, NumberForms) {
  EXPECT_EQ(StringParser::GetOdometerStringFormat(0), "000000");
  EXPECT_EQ(StringParser::GetOdometerStringFormat(42), "000042");
  EXPECT_EQ(StringParser::GetOdometerStringFormat(1234567), "1234567");
  EXPECT_EQ(StringParser::GetPercentString(0.5f), "0.5");
  EXPECT_EQ(StringParser::GetPercentString(12.75f), "12");
  // The form with two arguments writes the second value when the first is 5, and nothing when it
  // is -1.
  EXPECT_EQ(StringParser::GetPercentString(5, 0.125f), "0.125");
  EXPECT_EQ(StringParser::GetPercentString(-1, 0.125f), "");
}

TEST(StringParserTest, DatesAndDecimalsAreWrittenAsTheLanguageWritesThem) {
  // Noon UTC, so that the day is the same in every time zone but the farthest.
  const auto noon = engine::DateTime::FromUnixSeconds(1'894'708'800);
  struct Case {
    const char* language;
    const char* date;
    const char* pi;
    const char* almostThree;
    const char* negative;
  };
  // Decimals are rounded to one place and keep a trailing zero: 2.96 gives 3.0 and -0.46 gives
  // -0.5. FR has no form of its own here and reads like EN.
  const Case cases[] = {
      {"EN", "01/15/2030", "3.1", "3.0", "-0.5"},
      {"RU", "15.01.2030", "3,1", "3,0", "-0,5"},
      {"DE", "15.01.2030", "3,1", "3,0", "-0,5"},
      {"FR", "01/15/2030", "3.1", "3.0", "-0.5"},
  };
  for (const auto& [language, date, pi, almostThree, negative] : cases) {
    EXPECT_EQ(StringParser::GetDate(noon, language), date) << language;
    EXPECT_EQ(StringParser::GetFloatFormat(3.14f, language), pi) << language;
    EXPECT_EQ(StringParser::GetFloatFormat(2.96f, language), almostThree) << language;
    EXPECT_EQ(StringParser::GetFloatFormat(-0.46f, language), negative) << language;
  }
}

}  // namespace
}  // namespace verdantOrb
