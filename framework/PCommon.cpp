/*
 * Turns protected lists and dictionaries into one line of text and reads them back. The Text and
 * Parse overloads convert single values, and the JoinPairs and ReadPairs templates build the pair
 * form on them, so the public dictionary methods only forward and the dictionary's type picks the
 * conversions. Time texts are joined by the same JoinPairs but need a reader of their own, because
 * their values contain the space that separates entries.
 */
#include "framework/PCommon.h"

#include <optional>

#include "framework/GValueParse.h"
#include "platform/InvariantNumber.h"
#include "platform/TextSplit.h"

namespace {

std::string Text(int value) {
  return std::to_string(value);
}
std::string Text(bool value) {
  return value ? "True" : "False";
}
std::string Text(float value) {
  return platform::InvariantNumber::FormatFloat(value);
}
const std::string& Text(const std::string& value) {
  return value;
}
// Has to stand below the plain overloads: for int, bool and float the inner call finds only the
// Text functions declared before this template.
template <typename T>
std::string Text(const GCryptValue<T>& value) {
  return Text(value.value());
}

void Parse(std::string_view text, int& out) {
  out = GValueParse::IntParse(text);
}
void Parse(std::string_view text, bool& out) {
  out = GValueParse::BoolParse(text);
}
void Parse(std::string_view text, float& out) {
  out = GValueParse::FloatParse(text);
}
void Parse(std::string_view text, std::string& out) {
  out = text;
}

// Nothing is escaped, so a key or value holding a separator would be split differently on reading.
// With 7 mapped to 3 and 4 to 0, enumerated in that order, the text is "7@3 4@0".
template <typename Key, typename Value>
std::string JoinPairs(const GDictionary<Key, Value>& dic) {
  std::string text;
  bool first = true;
  for (const auto& [key, value] : dic) {
    if (!first) {
      text.push_back(' ');
    }
    first = false;
    text += Text(key);
    text.push_back('@');
    text += Text(value);
  }
  return text;
}

// Replaces the contents of dic. Keys that do not parse all become the same key: with integer keys,
// "x@5 y@6" reads both as 0, so just 0 with the value 5 remains.
template <typename Key, typename T>
void ReadPairs(GDictionary<Key, GCryptValue<T>>& dic, std::string_view text) {
  dic.clear();
  if (text.empty()) {
    return;
  }
  for (std::string_view item : platform::Split(text, " ")) {
    const std::size_t at = item.find('@');
    if (at == std::string_view::npos) {
      continue;
    }
    // An int key starts uninitialised, as does value below; each Parse overload assigns its
    // output, so neither is read before it is set.
    Key key;
    Parse(item.substr(0, at), key);
    T value;
    Parse(item.substr(at + 1), value);
    dic.emplace(key, GCryptValue<T>(value));  // keeps an earlier entry of the same key
  }
}

}  // namespace

std::string PCommon::List2String(const std::vector<GCryptValue<int>>& list) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) {
      text.push_back('@');
    }
    text += Text(list[i]);
  }
  return text;
}

void PCommon::String2List(std::vector<GCryptValue<int>>& list, std::string_view text) {
  list.clear();
  // List2String writes the empty list as "", so empty text has to give back no elements.
  if (text.empty()) {
    return;
  }
  // An unreadable item still takes its place, which keeps later positions right: "3@x@12" gives 3,
  // 0, 12.
  for (std::string_view item : platform::Split(text, "@")) {
    list.emplace_back(GValueParse::IntParse(item));
  }
}

std::string PCommon::Dic2String(const GDictionary<int, GCryptValue<bool>>& dic) {
  return JoinPairs(dic);
}
std::string PCommon::Dic2String(const GDictionary<int, GCryptValue<int>>& dic) {
  return JoinPairs(dic);
}
std::string PCommon::Dic2String(const GDictionary<std::string, GCryptValue<bool>>& dic) {
  return JoinPairs(dic);
}
std::string PCommon::Dic2String(const GDictionary<std::string, GCryptValue<int>>& dic) {
  return JoinPairs(dic);
}
std::string PCommon::Dic2String(const GDictionary<std::string, GCryptValue<float>>& dic) {
  return JoinPairs(dic);
}

void PCommon::String2Dic(GDictionary<int, GCryptValue<bool>>& dic, std::string_view text) {
  ReadPairs(dic, text);
}
void PCommon::String2Dic(GDictionary<int, GCryptValue<int>>& dic, std::string_view text) {
  ReadPairs(dic, text);
}
void PCommon::String2Dic(GDictionary<std::string, GCryptValue<bool>>& dic, std::string_view text) {
  ReadPairs(dic, text);
}
void PCommon::String2Dic(GDictionary<std::string, GCryptValue<int>>& dic, std::string_view text) {
  ReadPairs(dic, text);
}
void PCommon::String2Dic(GDictionary<std::string, GCryptValue<float>>& dic, std::string_view text) {
  ReadPairs(dic, text);
}

// Values go in as they are, spaces included, so this text must be read with stTime2Dic and not
// with the space-splitting String2Dic.
std::string PCommon::Dic2tmString(const GDictionary<int, std::string>& dic) {
  return JoinPairs(dic);
}

// Splitting at "@" leaves each middle piece holding one entry's value and the next entry's key.
// "4@a b 9@c d" splits into "4", "a b 9" and "c d", which gives 4 the value "a b" and 9 the value
// "c d".
void PCommon::stTime2Dic(GDictionary<int, std::string>& dic, std::string_view text) {
  dic.clear();
  if (text.empty()) {
    return;
  }
  const std::vector<std::string_view> pieces = platform::Split(text, "@");
  // Text without any "@" is a single piece, so the loop does not run and dic stays empty.
  std::optional<int> key = platform::InvariantNumber::ParseInt(pieces[0]);
  for (std::size_t i = 1; i < pieces.size() && key; ++i) {
    std::string_view value = pieces[i];
    std::string_view nextKey;
    const bool last = i + 1 == pieces.size();
    if (!last) {
      // The last space is the one before the next key; earlier ones belong to the value.
      const std::size_t space = value.rfind(' ');
      if (space == std::string_view::npos) {
        return;
      }
      nextKey = value.substr(space + 1);
      value = value.substr(0, space);
    }
    dic.emplace(*key, std::string(value));
    if (!last) {
      key = platform::InvariantNumber::ParseInt(nextKey);
    }
  }
}
