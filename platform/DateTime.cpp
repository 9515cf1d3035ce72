/*
 * Converts between calendar fields, text stamps and a single count of milliseconds, the only state
 * a DateTime holds. The parsers read a stamp piece by piece with a shared position, and the fields
 * must pass Checked before FromFields turns them into a count. Split goes the other way and serves
 * the field getters and the text form.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Rounds down where plain division rounds towards zero, so times before 1970 fall on the right
// day: -1 ms is in day -1, not day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Exactly `digits` decimal digits; a sign is no digit, so no field of a stamp is ever negative.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t digits, int& out) {
  if (pos + digits > text.size() ||
      !std::all_of(text.begin() + pos, text.begin() + pos + digits, IsDigit)) {
    return false;
  }
  const char* begin = text.data() + pos;
  const auto [end, error] = std::from_chars(begin, begin + digits, out);
  if (error != std::errc() || end != begin + digits) {
    return false;
  }
  // The position moves only once the whole field has been read, so a failed read leaves it where
  // it was.
  pos += digits;
  return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

// One to maxDigits digits.
bool ReadShortNumber(std::string_view text, std::size_t& pos, std::size_t maxDigits, int& out) {
  // Counts the digits first so that ReadNumber can demand exactly that many. A digit beyond the
  // limit stays unread and makes the separator expected next fail, as in "123/".
  std::size_t digits = 0;
  while (digits < maxDigits && pos + digits < text.size() && IsDigit(text[pos + digits])) {
    ++digits;
  }
  return digits > 0 && ReadNumber(text, pos, digits, out);
}

// The hour of a 12-hour time with its designator, or of a 24-hour time without one.
std::optional<int> DayHour(int hour, std::string_view designator) {
  if (designator.empty()) {
    // Passed on without a range check; Checked refuses anything above 23.
    return hour;
  }
  if (hour < 1 || hour > 12 || (designator != " AM" && designator != " PM")) {
    return std::nullopt;
  }
  // The remainder turns 12 into 0, so 12 AM gives 0, 12 PM gives 12 and 9 PM gives 21.
  return hour % 12 + (designator == " PM" ? 12 : 0);
}

std::optional<DateTime> Checked(int y, int mo, int d, int h, int mi, int s) {
  const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(mo),
                                        std::chrono::day(d)};
  // Refuses days the month lacks, such as 30 February, which the conversion to a day count would
  // not report. Minutes and seconds need no lower bound because ReadNumber accepts no sign.
  if (!ymd.ok() || h < 0 || h > 23 || mi > 59 || s > 59) {
    return std::nullopt;
  }
  return DateTime::FromFields(y, mo, d, h, mi, s);
}

std::optional<DateTime> ParseMonthFirst(std::string_view text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  std::size_t pos = 0;
  const bool ok =
      ReadShortNumber(text, pos, 2, mo) && Expect(text, pos, '/') &&
      ReadShortNumber(text, pos, 2, d) && Expect(text, pos, '/') && ReadNumber(text, pos, 4, y) &&
      Expect(text, pos, ' ') && ReadShortNumber(text, pos, 2, h) && Expect(text, pos, ':') &&
      ReadNumber(text, pos, 2, mi) && Expect(text, pos, ':') && ReadNumber(text, pos, 2, s);
  if (!ok) {
    return std::nullopt;
  }
  // All text left after the seconds is taken as the designator, so anything but nothing, " AM" or
  // " PM" fails the parse, even a trailing space.
  const std::optional<int> hour = DayHour(h, text.substr(pos));
  return hour ? Checked(y, mo, d, *hour, mi, s) : std::nullopt;
}

}  // namespace

DateTime DateTime::FromFields(int year, int month, int day, int hour, int minute, int second,
                              int millisecond) {
  using namespace std::chrono;
  const sys_days days{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
  // The time fields are simply added up, so hour 25 runs into the next day. For example,
  // 1970-01-02 01:00:00 gives 86,400,000 + 3,600,000 = 90,000,000. The LL factors keep the
  // arithmetic in 64 bits.
  const std::int64_t ms = days.time_since_epoch().count() * kMsPerDay +
                          ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
  return DateTime(ms);
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  std::size_t pos = 0;
  // The && chain stops at the first piece that does not fit, and the last test refuses text after
  // the seconds.
  const bool ok =
      ReadNumber(text, pos, 4, y) && Expect(text, pos, '-') && ReadNumber(text, pos, 2, mo) &&
      Expect(text, pos, '-') && ReadNumber(text, pos, 2, d) && Expect(text, pos, ' ') &&
      ReadNumber(text, pos, 2, h) && Expect(text, pos, ':') && ReadNumber(text, pos, 2, mi) &&
      Expect(text, pos, ':') && ReadNumber(text, pos, 2, s) && pos == text.size();
  return ok ? Checked(y, mo, d, h, mi, s) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseStamp(std::string_view text) {
  const std::optional<DateTime> invariant = ParseInvariant(text);
  // No text fits both forms, since one starts with four digits and the other with at most two
  // before the slash.
  return invariant ? invariant : ParseMonthFirst(text);
}

DateTime::Fields DateTime::Split() const {
  using namespace std::chrono;
  const std::int64_t dayNumber = FloorDiv(m_ms, kMsPerDay);
  // Not negative even before 1970, because the day number was rounded down: -1 ms gives day -1 and
  // 86,399,999 within it, which splits into 1969-12-31 23:59:59.999.
  const std::int64_t inDay = m_ms - dayNumber * kMsPerDay;
  const year_month_day ymd{sys_days{days{dayNumber}}};
  return Fields{static_cast<int>(ymd.year()),
                static_cast<int>(static_cast<unsigned>(ymd.month())),
                static_cast<int>(static_cast<unsigned>(ymd.day())),
                static_cast<int>(inDay / 3'600'000),
                static_cast<int>(inDay / 60'000 % 60),
                static_cast<int>(inDay / 1000 % 60),
                static_cast<int>(inDay % 1000)};
}

int DateTime::year() const {
  return Split().year;
}
int DateTime::month() const {
  return Split().month;
}
int DateTime::day() const {
  return Split().day;
}
int DateTime::hour() const {
  return Split().hour;
}
int DateTime::minute() const {
  return Split().minute;
}
int DateTime::second() const {
  return Split().second;
}
int DateTime::millisecond() const {
  return Split().millisecond;
}

int DateTime::dayOfWeek() const {
  // 1970-01-01 was a Thursday.
  const std::int64_t dayNumber = FloorDiv(m_ms, kMsPerDay);
  // Adding 4 makes day 0 a Thursday. The second + 7 lifts the negative remainders of earlier days:
  // day -5 gives -1, then 6, a Saturday.
  return static_cast<int>(((dayNumber + 4) % 7 + 7) % 7);
}

DateTime DateTime::date() const {
  // Rounding down gives the midnight at or before the time, also for negative counts.
  return DateTime(FloorDiv(m_ms, kMsPerDay) * kMsPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Rounds to the nearest millisecond: 1.2346 seconds add 1235 ms. Negative values go back in
  // time.
  return DateTime(m_ms + static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

std::string DateTime::ToInvariantString() const {
  const Fields f = Split();
  char text[32];
  // Milliseconds are left out, so a time written here and parsed again comes back cut to the whole
  // second.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                f.minute, f.second);
  return text;
}

}  // namespace platform
