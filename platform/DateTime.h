#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A local date and time of the device clock, to the millisecond. It carries no time zone: every
// timer of the game runs on local time.
class DateTime {
 public:
  DateTime() = default;
  static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0, int millisecond = 0);
  static DateTime FromMilliseconds(std::int64_t ms) { return DateTime(ms); }
  // Reads the invariant form "yyyy-MM-dd HH:mm:ss" (the runner's --clock and stored stamps).
  static std::optional<DateTime> ParseInvariant(std::string_view text);
  // Reads a stored stamp: the invariant form, else the month-first culture form "M/d/yyyy H:mm:ss"
  // with an optional " AM" or " PM" after a 12-hour time ("1/5/2026 9:03:07 PM").
  static std::optional<DateTime> ParseStamp(std::string_view text);

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  // 0 = Sunday .. 6 = Saturday.
  int dayOfWeek() const;
  DateTime date() const;  // midnight of the same day

  std::int64_t milliseconds() const { return m_ms; }
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const { return AddSeconds(days * 86400.0); }
  // Seconds from other to this (negative when this is earlier).
  double SecondsSince(DateTime other) const { return (m_ms - other.m_ms) / 1000.0; }
  // "yyyy-MM-dd HH:mm:ss".
  std::string ToInvariantString() const;

  friend auto operator<=>(DateTime a, DateTime b) = default;

 private:
  explicit DateTime(std::int64_t ms) : m_ms(ms) {}
  struct Fields {
    int year, month, day, hour, minute, second, millisecond;
  };
  Fields Split() const;

  std::int64_t m_ms = 0;  // milliseconds since 1970-01-01 00:00:00 local
};

}  // namespace platform
