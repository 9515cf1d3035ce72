/*
 * Converts numbers to and from text without using the process locale. Formatting rounds the
 * magnitude to a Decimal, a digit string with the exponent of its first digit, and then lays that
 * out as plain or exponent text. Parsing trims the text, settles the sign and decimal point that
 * std::from_chars would not take, and accepts a number only if the whole remaining text was
 * consumed.
 */
#include "platform/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace platform {
namespace {

constexpr std::string_view kWhitespace = " \t\n\v\f\r";
// Digits worked out beyond the ones kept, so that a half is told from a value just above it.
constexpr int kGuardDigits = 120;

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

struct Decimal {
  std::string digits;  // significant digits, the first one not zero unless the value is zero
  int exponent = 0;    // the decimal exponent of the first digit
};

// The magnitude rounded to the given number of significant digits, halves away from zero.
Decimal RoundedDecimal(double magnitude, int significantDigits) {
  // Room for one digit, the point, the 120 guard digits and an exponent such as "e-308": 127
  // characters at most.
  char text[kGuardDigits + 16];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, magnitude,
                                                    std::chars_format::scientific, kGuardDigits);
  const std::string_view written(text, result.ptr);
  const std::size_t e = written.find('e');
  Decimal decimal;
  // The exponent ends where the written text ends: the buffer holds no terminating zero.
  const char* exponentStart = written.data() + e + 1;
  if (*exponentStart == '+') {
    ++exponentStart;
  }
  std::from_chars(exponentStart, written.data() + written.size(), decimal.exponent);
  // Joins the digits without the point, so "1.25e+00" gives "125". There are 121 of them, so
  // significantDigits must lie in 1 to 120 for the digit tested below to exist.
  const std::string all = std::string(1, written[0]) + std::string(written.substr(2, e - 2));
  decimal.digits = all.substr(0, significantDigits);
  // The digits are those of the exact binary value: 0.125 to two digits becomes 0.13, but 2.675 to
  // three becomes 2.67, as the stored double lies just below the half.
  if (all[significantDigits] >= '5') {
    int i = significantDigits - 1;
    for (; i >= 0 && decimal.digits[i] == '9'; --i) {
      decimal.digits[i] = '0';
    }
    // Every kept digit was a nine: 9.9996 to four digits turns "9999" into "0000", then "1000"
    // with the exponent raised from 0 to 1.
    if (i < 0) {
      decimal.digits.insert(decimal.digits.begin(), '1');
      decimal.digits.pop_back();
      ++decimal.exponent;
    } else {
      ++decimal.digits[i];
    }
  }
  const std::size_t last = decimal.digits.find_last_not_of('0');
  // Zero has no other digit to keep and ends as "0", the form FormatGeneral tests for.
  decimal.digits.resize(last == std::string::npos ? 1 : last + 1);
  return decimal;
}

std::string FixedText(const Decimal& decimal) {
  const int count = static_cast<int>(decimal.digits.size());
  // Three cases by where the point falls: "15" with exponent -3 gives "0.0015", "12" with exponent
  // 3 gives "1200", and "1234" with exponent 1 gives "12.34".
  if (decimal.exponent < 0) {
    return "0." + std::string(-decimal.exponent - 1, '0') + decimal.digits;
  }
  if (count <= decimal.exponent + 1) {
    return decimal.digits + std::string(decimal.exponent + 1 - count, '0');
  }
  return decimal.digits.substr(0, decimal.exponent + 1) + "." +
         decimal.digits.substr(decimal.exponent + 1);
}

std::string ExponentText(const Decimal& decimal) {
  std::string text(1, decimal.digits[0]);
  if (decimal.digits.size() > 1) {
    text += "." + decimal.digits.substr(1);
  }
  const int exponent = std::abs(decimal.exponent);
  text += decimal.exponent < 0 ? "E-" : "E+";
  text += (exponent < 10 ? "0" : "") + std::to_string(exponent);
  return text;
}

}  // namespace

std::string InvariantNumber::FormatGeneral(double value, int significantDigits) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-Infinity" : "Infinity";
  }
  const Decimal decimal = RoundedDecimal(std::fabs(value), significantDigits);
  // The sign bit also catches negative zero, which is written as "-0".
  const std::string sign = std::signbit(value) ? "-" : "";
  if (decimal.digits == "0") {
    return sign + "0";
  }
  // The choice uses the exponent after rounding: 9999999.6 to seven digits rounds up to exponent 7
  // and is written "1E+07".
  const bool plain = decimal.exponent > -5 && decimal.exponent < significantDigits;
  return sign + (plain ? FixedText(decimal) : ExponentText(decimal));
}

std::optional<int> InvariantNumber::ParseInt(std::string_view text) {
  text = Trim(text);
  const bool plus = text.starts_with('+');
  if (plus) {
    text.remove_prefix(1);
  }
  // std::from_chars reads a minus but no plus, so only the plus was removed. After a plus no minus
  // is allowed, which turns "+-5" away.
  const std::size_t firstDigit = !plus && text.starts_with('-') ? 1 : 0;
  if (text.size() <= firstDigit || !IsDigit(text[firstDigit])) {
    return std::nullopt;
  }
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses trailing characters, as in "12a", and values outside the range of int, such as
  // 2147483648.
  if (error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return value;
}

std::optional<float> InvariantNumber::ParseFloat(std::string_view text) {
  text = Trim(text);
  if (text == "NaN") {
    return std::numeric_limits<float>::quiet_NaN();
  }
  if (text == "Infinity" || text == "-Infinity") {
    return text.front() == '-' ? -std::numeric_limits<float>::infinity()
                               : std::numeric_limits<float>::infinity();
  }
  bool negative = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::string number(text);
  const std::size_t comma = number.find(',');
  // Only a single comma without a point counts as the decimal point: "1,5" reads as 1.5 and
  // "1,234" as 1.234, while "1,234.5" keeps its comma and is refused below.
  if (comma != std::string::npos && number.find(',', comma + 1) == std::string::npos &&
      number.find('.') == std::string::npos) {
    number[comma] = '.';
  }
  // Stops a second sign, and words such as "inf" that std::from_chars would accept.
  if (number.empty() || !(IsDigit(number.front()) || number.front() == '.')) {
    return std::nullopt;
  }
  float value = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value, std::chars_format::general);
  if (error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace platform
