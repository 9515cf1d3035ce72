#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a reader of JSON text is told, in the order of the text: the events of nlohmann's SAX
// interface. Every event returns true; a text that does not parse ends with the error, which
// JsonText reports.
class JsonEvents : public nlohmann::json_sax<nlohmann::ordered_json> {
 public:
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::ordered_json::exception& error) final;

  // The library's count of characters read when the text failed.
  std::optional<std::size_t> errorPosition() const { return m_errorPosition; }

 private:
  std::optional<std::size_t> m_errorPosition;
};

// The JSON texts of the preference store. Objects keep the order of their entries.
//
// Writing is exact and has no white space: strings escape '"', '\\' and '/' with a backslash, the
// characters 8, 9, 10, 12 and 13 as \b \t \n \f \r, and every character from U+0080 up as \u and
// four lowercase hexadecimal digits of each UTF-16 unit; every other character, the remaining
// control characters included, is written as it is. A byte sequence that is not UTF-8 is written
// as U+FFFD. Whole numbers are written in decimal, other numbers with 15 significant digits.
//
// Reading accepts everything the writer emits, raw control characters inside strings included,
// and refuses nesting deeper than kMaxDepth and numbers beyond a double. A text that does not parse
// gives none and the debug line "[JSON] Parse error at index =" with the failing index. Reading
// takes time in proportion to the text, whatever the number of entries of its objects; of keys
// repeated in one object the last value counts, in the place of the first.
class JsonText {
 public:
  JsonText() = delete;

  static constexpr int kMaxDepth = 64;

  static std::string Write(const nlohmann::ordered_json& value);
  // Appends text as a JSON string, quotes included.
  static void AppendString(std::string& out, std::string_view text);

  static std::optional<nlohmann::ordered_json> Read(std::string_view text);
  // Tells the events of the text to a reader of its own; false (logged) when it does not parse.
  static bool Read(std::string_view text, JsonEvents& events);
};

}  // namespace platform
