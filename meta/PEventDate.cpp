/*
 * Parses event dates by walking a text once from left to right, each helper moving a shared
 * position past what it read, and compares moments with windows built from two such dates. A
 * window keeps an empty date for a text that did not parse, and its tests check for that before
 * they use the dates.
 */
#include "meta/PEventDate.h"

#include <charconv>
#include <cstdio>

#include "platform/DebugLog.h"

namespace {

// Reads a whole number of exactly `width` digits at `pos` and moves past it.
bool Digits(std::string_view text, std::size_t& pos, std::size_t width, int& value) {
  if (pos + width > text.size()) {
    return false;
  }
  const char* first = text.data() + pos;
  const auto [ptr, ec] = std::from_chars(first, first + width, value);
  pos += width;
  // The number parse stops at the first character that does not fit, so the end pointer is tested
  // as well: in "1-31-2017" the month field is "1-", the parse ends after one character instead of
  // two, and the text is refused.
  return ec == std::errc() && ptr == first + width;
}

bool Separator(std::string_view text, std::size_t& pos, char sep) {
  if (pos >= text.size() || text[pos] != sep) {
    return false;
  }
  ++pos;
  return true;
}

// " HH:mm" or " HH:mm:ss" to the end of the text.
bool Time(std::string_view text, std::size_t& pos, int& hour, int& minute, int& second) {
  if (!Separator(text, pos, ' ') || !Digits(text, pos, 2, hour) || !Separator(text, pos, ':') ||
      !Digits(text, pos, 2, minute)) {
    return false;
  }
  // Seconds may be left out; the caller's zero then stands.
  if (pos < text.size() && (!Separator(text, pos, ':') || !Digits(text, pos, 2, second))) {
    return false;
  }
  return pos == text.size() && hour <= 23 && minute <= 59 && second <= 59;
}

}  // namespace

std::optional<platform::DateTime> PEventDate::Parse(std::string_view text) {
  std::size_t pos = 0;
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  const bool date = Digits(text, pos, 2, month) && Separator(text, pos, '-') &&
                    Digits(text, pos, 2, day) && Separator(text, pos, '-') &&
                    Digits(text, pos, 4, year) && month >= 1 && month <= 12 && day >= 1 &&
                    day <= 31;
  // A text that ends after the year skips the time and means midnight, so "01-31-2017" as an end
  // date closes its window when the 31st begins, not when it ends.
  if (!date || (pos < text.size() && !Time(text, pos, hour, minute, second))) {
    return std::nullopt;
  }
  // The range test above lets day 31 through for each month, so "02-31-2017" gets this far and is
  // caught by comparing days.
  if (platform::DateTime::FromFields(year, month, day).day() != day) {
    return std::nullopt;  // a day the month does not have
  }
  return platform::DateTime::FromFields(year, month, day, hour, minute, second);
}

namespace {

// Parse itself stays silent; the debug line belongs to the windows, and the event calendar writes
// its own for its setting.
std::optional<platform::DateTime> ParseLogged(std::string_view text) {
  auto date = PEventDate::Parse(text);
  if (!date) {
    platform::DebugLog::Warning("event date \"" + std::string(text) + "\" is not MM-dd-yyyy");
  }
  return date;
}

}  // namespace

std::string PEventDate::Text(platform::DateTime date) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d %02d:%02d:%02d", date.month(), date.day(),
                date.year(), date.hour(), date.minute(), date.second());
  return buffer;
}

PEventWindow::PEventWindow(std::string_view startText, std::string_view endText)
    : m_start(ParseLogged(startText)), m_end(ParseLogged(endText)) {}

bool PEventWindow::IsOpen(platform::DateTime now) const {
  // The validity test must stay first, because it guards the two dereferences.
  return IsValid() && now > *m_start && now < *m_end;
}

bool PEventWindow::Contains(platform::DateTime now) const {
  return IsValid() && now >= *m_start && now <= *m_end;
}
