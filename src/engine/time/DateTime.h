// An instant of the wall clock, and the 64-bit binary form in which it is saved.
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

struct CalendarDate {
  int year = 1;
  int month = 1;
  int day = 1;
  bool operator==(const CalendarDate&) const = default;
};

/// Always lies in the years 1 to 9999: arithmetic and malformed values saturate. The default is the earliest.
class DateTime {
 public:
  DateTime() = default;

  static DateTime FromUnixSeconds(double seconds);
  /// Bits 0 to 61 are ticks of 100 ns since 0001-01-01 00:00 UTC; the two bits above them are ignored.
  static DateTime FromBinary(int64_t binary);
  /// The ticks with bit 63 set, which marks a local time.
  int64_t ToBinary() const;
  double UnixSeconds() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;
  /// The date in the device's time zone.
  CalendarDate LocalDate() const;

  /// In seconds.
  double operator-(DateTime earlier) const;
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(int64_t ticks);

  int64_t ticks = 0;
};

}  // namespace engine
