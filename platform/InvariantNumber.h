#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The one culture of every stored number: "." as the decimal point, no digit grouping. Reading
// also takes "," as the decimal point, the form texts written under other cultures have.
class InvariantNumber {
 public:
  InvariantNumber() = delete;

  // The general format with the given number of significant digits (halves round away from
  // zero): plain decimals while the decimal exponent lies in -4 .. digits-1, otherwise a mantissa,
  // "E", a sign and at least two exponent digits; trailing zeros are dropped ("1.5", "1E-05",
  // "1.234568E+08"). Not-a-number and the infinities are "NaN", "Infinity" and "-Infinity".
  static std::string FormatGeneral(double value, int significantDigits);
  // Seven significant digits, the text of a stored float.
  static std::string FormatFloat(float value) { return FormatGeneral(value, 7); }

  // A 32-bit integer: optional surrounding white space and one leading sign, then decimal digits.
  static std::optional<int> ParseInt(std::string_view text);
  // A finite float: optional surrounding white space and one leading sign, digits with one "." or
  // "," as the decimal point, an optional exponent; also the three words FormatGeneral writes.
  static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace platform
