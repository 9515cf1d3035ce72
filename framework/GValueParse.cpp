/*
 * Turns texts into numbers and flags, and checks numbers against a range, without reporting
 * failure to the caller. A result of 0 or false can therefore mean either that value or an
 * unreadable text.
 */
#include "framework/GValueParse.h"

#include <algorithm>
#include <cctype>

#include <string>

#include "platform/DebugLog.h"
#include "platform/InvariantNumber.h"

namespace {

constexpr std::string_view kWhitespace = " \t\n\v\f\r";

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  return std::ranges::equal(text, word, [](char a, char b) {
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

template <class T>
T CheckedNumber(std::string_view key, T value, T min, T max, T fallback) {
  // Both comparisons are false for a float that is no number, so it gets the fallback too. With a
  // range of 0 to 100 and a fallback of 50, 150 gives 50, not 100.
  if (value >= min && value <= max) {
    return value;
  }
  platform::DebugLog::Warning(
      "preferences: the stored value of '" + std::string(key) + "' is out of its range; " +
      platform::InvariantNumber::FormatGeneral(fallback, 9) + " is used instead");
  return fallback;
}

}  // namespace

int GValueParse::IntParse(std::string_view text) {
  return platform::InvariantNumber::ParseInt(text).value_or(0);
}

float GValueParse::FloatParse(std::string_view text) {
  return platform::InvariantNumber::ParseFloat(text).value_or(0.0f);
}

bool GValueParse::BoolParse(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) {
    return false;
  }
  // In "  TRUE " the first letter is at 2 and the last at 5, so 4 characters remain.
  text = text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
  return EqualsIgnoringCase(text, "true");
}

int GValueParse::Checked(std::string_view key, int value, int min, int max, int fallback) {
  return CheckedNumber(key, value, min, max, fallback);
}

float GValueParse::Checked(std::string_view key, float value, float min, float max,
                           float fallback) {
  return CheckedNumber(key, value, min, max, fallback);
}
