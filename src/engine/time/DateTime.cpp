/*
 * Stores an instant as one tick count, which the private constructor clamps, so results of
 * arithmetic and of FromBinary stay in range.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kLastTick = 3'155'378'975'999'999'999;
constexpr int64_t kUnixEpochTick = 621'355'968'000'000'000;
constexpr int64_t kTickBits = (int64_t{1} << 62) - 1;
constexpr int64_t kLocalBit = std::numeric_limits<int64_t>::min();
constexpr double kSecondsPerDay = 86'400;

}  // namespace

DateTime::DateTime(int64_t ticks) : ticks(std::clamp<int64_t>(ticks, 0, kLastTick)) {}

DateTime DateTime::FromUnixSeconds(double seconds) { return DateTime(kUnixEpochTick).AddSeconds(seconds); }
// The mask drops the bit that ToBinary sets, so a saved value reads back as the same ticks.
DateTime DateTime::FromBinary(int64_t binary) { return DateTime(binary & kTickBits); }
int64_t DateTime::ToBinary() const { return ticks | kLocalBit; }
double DateTime::UnixSeconds() const { return *this - DateTime(kUnixEpochTick); }

DateTime DateTime::AddSeconds(double seconds) const {
  // Clamping the step first keeps the sum within int64_t, so the constructor can clamp it.
  return DateTime(ticks + std::clamp(RoundToLong(seconds * kTicksPerSecond), -kLastTick, kLastTick));
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

CalendarDate DateTime::LocalDate() const {
  // Ticks are never negative, so the division rounds down before 1970 too: half a second before
  // the epoch gives -1, not 0.
  const std::time_t seconds = ticks / kTicksPerSecond - kUnixEpochTick / kTicksPerSecond;
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

double DateTime::operator-(DateTime earlier) const {
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

}  // namespace engine
