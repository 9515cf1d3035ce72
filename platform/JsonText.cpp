/*
 * Writes JSON values as compact ASCII text and reads text back through event handlers. Writing
 * walks the value recursively and appends to one string. Reading first runs Prepare, which escapes
 * raw control characters and checks the nesting depth, and then lets the JSON library send events
 * to a JsonEvents handler; ValueBuilder is the handler that assembles a whole value. A failed read
 * logs one warning, with the error's index mapped back to the caller's text.
 */
#include "platform/JsonText.h"

#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/InvariantNumber.h"
#include "platform/Utf8.h"

namespace platform {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kFloatDigits = 15;

void AppendUnit(std::string& out, char32_t unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) {
    out.push_back(kHexDigits[(unit >> shift) & 0xF]);
  }
}

void AppendEscaped(std::string& out, char32_t code) {
  if (code >= 0x10000) {
    const char32_t offset = code - 0x10000;
    AppendUnit(out, 0xD800 + (offset >> 10));
    AppendUnit(out, 0xDC00 + (offset & 0x3FF));
  } else {
    AppendUnit(out, code);
  }
}

// The escape of an ASCII character, or none when it is written as it is.
const char* AsciiEscape(char c) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '/':
      return "\\/";
    case '\b':
      return "\\b";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\f':
      return "\\f";
    case '\r':
      return "\\r";
    default:
      return nullptr;
  }
}

void AppendValue(std::string& out, const nlohmann::ordered_json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::array: {
      out.push_back('[');
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) {
          out.push_back(',');
        }
        AppendValue(out, value[i]);
      }
      out.push_back(']');
      return;
    }
    case nlohmann::json::value_t::object: {
      out.push_back('{');
      bool first = true;
      for (const auto& [key, element] : value.items()) {
        if (!first) {
          out.push_back(',');
        }
        first = false;
        JsonText::AppendString(out, key);
        out.push_back(':');
        AppendValue(out, element);
      }
      out.push_back('}');
      return;
    }
    case nlohmann::json::value_t::string:
      JsonText::AppendString(out, value.get_ref<const std::string&>());
      return;
    case nlohmann::json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case nlohmann::json::value_t::number_integer:
      out += std::to_string(value.get<std::int64_t>());
      return;
    case nlohmann::json::value_t::number_unsigned:
      out += std::to_string(value.get<std::uint64_t>());
      return;
    case nlohmann::json::value_t::number_float:
      // Fifteen digits hide binary noise: 0.1 + 0.2 is written "0.3". A whole value such as 2.0 is
      // written "2" and so reads back as an integer.
      out += InvariantNumber::FormatGeneral(value.get<double>(), kFloatDigits);
      return;
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded:
      out += "null";
      return;
  }
}

// The reader's view of a stored text: raw control characters inside strings escaped (the JSON
// library refuses them), with where each escape was made, so that errors point into the original.
struct PreparedText {
  std::string text;
  std::vector<std::size_t> escapes;  // indices in text of the inserted escapes
  std::optional<std::size_t> tooDeepAt;

  std::size_t OriginalIndex(std::size_t index) const {
    std::size_t shift = 0;
    // The escapes are in ascending order, so the walk can stop at the first one not before the
    // index. With one escape at 3, index 9 maps back to 4.
    for (std::size_t escape : escapes) {
      if (escape >= index) {
        break;
      }
      shift += 5;  // one character became six
    }
    return index - std::min(shift, index);
  }
};

PreparedText Prepare(std::string_view text) {
  PreparedText prepared;
  prepared.text.reserve(text.size());
  bool inString = false;
  bool escaped = false;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // After a backslash a control character stays as it is: the library rejects that escape.
      if (static_cast<unsigned char>(c) < 0x20 && !escaped) {
        // Recorded as a place in the prepared text, before the escape is added, because
        // OriginalIndex compares it with indices of that text.
        prepared.escapes.push_back(prepared.text.size());
        AppendUnit(prepared.text, static_cast<unsigned char>(c));
        continue;
      }
      // This line needs the old value of escaped, so it must come before the next one. In \" the
      // quote is escaped and the string goes on; in \\" the second backslash clears the flag and
      // the quote ends the string.
      inString = escaped || c != '"';
      escaped = !escaped && c == '\\';
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > JsonText::kMaxDepth) {
        // An index into the original text, so Read reports it without mapping. The prepared text
        // is cut short here and is not parsed.
        prepared.tooDeepAt = i;
        return prepared;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
    prepared.text.push_back(c);
  }
  return prepared;
}

void ReportParseError(std::size_t index) {
  DebugLog::Warning("[JSON] Parse error at index =" + std::to_string(index));
}

// Builds the value of a text. The entries of an object are gathered with an index of their keys
// and become the object when it closes, so that no entry is found by searching the others.
class ValueBuilder final : public JsonEvents {
 public:
  // Moves the value out, so it is meant to be called once, after a successful read.
  nlohmann::ordered_json Take() { return std::move(m_value); }

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t& value) override {
    return Add(nlohmann::ordered_json::binary(std::move(value)));
  }
  bool start_object(std::size_t /*size*/) override { return Begin(true); }
  bool key(string_t& key) override {
    // The key waits here while a nested array or object is built, since that one gets an Open of
    // its own.
    m_open.back().key = std::move(key);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t /*size*/) override { return Begin(false); }
  bool end_array() override { return Close(); }

 private:
  struct Open {
    bool isObject = false;
    nlohmann::ordered_json::array_t elements;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> entries;
    std::unordered_map<std::string, std::size_t> placeOfKey;
    std::string key;  // of the entry whose value comes next
  };

  bool Begin(bool isObject) {
    m_open.emplace_back().isObject = isObject;
    return true;
  }

  bool Add(nlohmann::ordered_json value) {
    if (m_open.empty()) {
      m_value = std::move(value);
      return true;
    }
    Open& open = m_open.back();
    if (!open.isObject) {
      open.elements.push_back(std::move(value));
      return true;
    }
    // A repeated key keeps its first place but takes the last value: {"a":1,"b":2,"a":3} becomes
    // {"a":3,"b":2}. The map stores a copy of the key, which leaves open.key free to be moved into
    // the entry.
    const auto [place, isNew] = open.placeOfKey.try_emplace(open.key, open.entries.size());
    if (isNew) {
      open.entries.emplace_back(std::move(open.key), std::move(value));
    } else {
      open.entries[place->second].second = std::move(value);
    }
    return true;
  }

  bool Close() {
    // Taken off the stack before Add runs, so that Add finds the enclosing container on top, or
    // none when this was the outermost value.
    Open open = std::move(m_open.back());
    m_open.pop_back();
    if (!open.isObject) {
      return Add(std::move(open.elements));
    }
    return Add(nlohmann::ordered_json::object_t(std::make_move_iterator(open.entries.begin()),
                                                std::make_move_iterator(open.entries.end())));
  }

  std::vector<Open> m_open;
  nlohmann::ordered_json m_value;
};

}  // namespace

void JsonText::AppendString(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (static_cast<unsigned char>(c) < 0x80) {
      const char* escape = AsciiEscape(c);
      if (escape != nullptr) {
        out.append(escape);
      } else {
        out.push_back(c);
      }
      ++pos;
      continue;
    }
    // Anything outside ASCII is written as escapes, with U+FFFD where decoding fails. The loop
    // relies on Decode to move pos on in both cases.
    AppendEscaped(out, Utf8::Decode(text, pos).value_or(kReplacementCharacter));
  }
  out.push_back('"');
}

std::string JsonText::Write(const nlohmann::ordered_json& value) {
  std::string out;
  AppendValue(out, value);
  return out;
}

bool JsonEvents::parse_error(std::size_t position, const std::string& /*token*/,
                             const nlohmann::ordered_json::exception& /*error*/) {
  // Kept for Read, which reports it after the parser has stopped; returning false ends the
  // parsing.
  m_errorPosition = position;
  return false;
}

bool JsonText::Read(std::string_view text, JsonEvents& events) {
  const PreparedText prepared = Prepare(text);
  if (prepared.tooDeepAt) {
    ReportParseError(*prepared.tooDeepAt);
    return false;
  }
  if (nlohmann::ordered_json::sax_parse(prepared.text, &events)) {
    return true;
  }
  // The library counts characters from 1 and names the one it stopped at.
  const std::size_t position = events.errorPosition().value_or(0);
  // Position 5 means index 4. Position 0 also stands for a handler that stopped the reading
  // without a parse error, and is reported as index 0.
  ReportParseError(prepared.OriginalIndex(position == 0 ? 0 : position - 1));
  return false;
}

std::optional<nlohmann::ordered_json> JsonText::Read(std::string_view text) {
  ValueBuilder builder;
  // On failure the partly built value is dropped with the builder.
  if (!Read(text, builder)) {
    return std::nullopt;
  }
  return builder.Take();
}

}  // namespace platform
