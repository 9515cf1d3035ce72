#pragma once

#include <string_view>

// Lenient parsing of stored and table texts: a text that does not parse gives 0 or false.
class GValueParse {
 public:
  GValueParse() = delete;

  // Optional surrounding white space and a leading sign; 0 when not a 32-bit integer.
  static int IntParse(std::string_view text);
  // "." or "," as the decimal point; 0 when not a number.
  static float FloatParse(std::string_view text);
  // "True" or "False" in any letter case, surrounding white space allowed; false otherwise.
  static bool BoolParse(std::string_view text);
};
