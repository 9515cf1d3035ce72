#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The JSON texts of the preference store. Objects keep the order of their entries.
//
// Writing is exact and has no white space: strings escape '"', '\\' and '/' with a backslash, the
// characters 8, 9, 10, 12 and 13 as \b \t \n \f \r, and every character from U+0080 up as \u and
// four lowercase hexadecimal digits of each UTF-16 unit; every other character, the remaining
// control characters included, is written as it is. A byte sequence that is not UTF-8 is written
// as U+FFFD. Whole numbers are written in decimal, other numbers with 15 significant digits.
//
// Reading accepts everything the writer emits, raw control characters inside strings included,
// and refuses nesting deeper than kMaxDepth. A text that does not parse gives none and the debug
// line "[JSON] Parse error at index =" with the failing index.
class JsonText {
 public:
  JsonText() = delete;

  static constexpr int kMaxDepth = 64;

  static std::string Write(const nlohmann::ordered_json& value);
  // Appends text as a JSON string, quotes included.
  static void AppendString(std::string& out, std::string_view text);

  static std::optional<nlohmann::ordered_json> Read(std::string_view text);
};

}  // namespace platform
