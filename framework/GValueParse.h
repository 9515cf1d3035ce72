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

  // Keeps a number read back from the store to the range the game can use: a value inside
  // [min, max] stays; any other (a float that is no number included) gives `fallback`, the key's
  // default or the nearest valid value as the caller chooses, and one debug line naming the key.
  static int Checked(std::string_view key, int value, int min, int max, int fallback);
  static float Checked(std::string_view key, float value, float min, float max, float fallback);
};
