/*
 * Checks a JSON writer and reader against exact texts: the escapes and key order of the writer,
 * and the refusals, repeated keys and nesting limit of the reader. Values are ordered_json, whose
 * objects keep insertion order, so the place of a key is part of what is compared. A refused text
 * gives an empty optional and a log line with the index of the error. The tests create a
 * DebugLogCapture before the read whose log they inspect.
 */
#include "platform/JsonText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/DebugLog.h"

namespace {

using nlohmann::ordered_json;
using platform::JsonText;

TEST(JsonTextTest, WritesTheExactStoredTexts) {
  const struct {
    ordered_json value;
    std::string_view text;
  } cases[] = {
      {ordered_json::array(), "[]"},
      {ordered_json::object(), "{}"},
      {ordered_json::array({"a", "b"}), R"(["a","b"])"},
      {ordered_json{{"12", "x"}, {"1", "y"}}, R"({"12":"x","1":"y"})"},  // insertion order
      {"say \"hi\" \\ 1/2", R"("say \"hi\" \\ 1\/2")"},
      {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {std::string("\x01\x0B\x1F\x7F", 4), "\"\x01\x0B\x1F\x7F\""},  // written unchanged
      {"\xED\x95\x9C\xEA\xB8\x80", R"("\ud55c\uae00")"},             // lowercase hex
      {"\xC3\xA9", R"("\u00e9")"},
      {"\xF0\x9F\x8D\x80", R"("\ud83c\udf40")"},  // two UTF-16 units
      {"a\xFF"
       "b",
       R"("a\ufffdb")"},  // not UTF-8
      {ordered_json::array({true, false, nullptr, 3, -4, 1.5}), "[true,false,null,3,-4,1.5]"},
      {ordered_json::array({ordered_json::array({1}), ordered_json{{"k", ordered_json::array()}}}),
       R"([[1],{"k":[]}])"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonText::Write(c.value), c.text);
  }
}

TEST(JsonTextTest, ReadsBackEveryTextTheWriterEmits) {
  std::string controls;
  // Covers every control character from NUL to 0x1F. The writer leaves those without a short
  // escape raw, which strict JSON forbids, so the reader has to accept them.
  for (int c = 0; c < 0x20; ++c) {
    controls.push_back(static_cast<char>(c));
  }
  // The date holds real backslashes before its slashes. Both characters must be escaped, or the
  // reader would take the pair for an escaped slash and lose the backslash.
  const ordered_json value =
      ordered_json::array({controls, "\xED\x95\x9C/\"\\", "2026\\/01\\/05", "\xF0\x9F\x8D\x80",
                           ordered_json{{"3", "a&True&1/2"}, {"1", ""}}});
  platform::DebugLogCapture log;
  const std::optional<ordered_json> back = JsonText::Read(JsonText::Write(value));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, value);
  EXPECT_TRUE(log.lines().empty());
}

// Indexes count from zero: in ["a",] the closing bracket stands at 5. A text that stops too early
// reports its own length, such as 6 for the unclosed object and 0 for the empty text.
TEST(JsonTextTest, RefusesTextsThatAreNotJsonAndNamesTheIndex) {
  const struct {
    std::string text;
    std::string_view logged;
  } cases[] = {
      {"", "index =0"},
      {"[\"a\",]", "index =5"},
      {"{\"a\":1", "index =6"},
      {"[1] x", "index =4"},
      {"[\"\x01\x02\",x]", "index =6"},  // the index counts raw control
                                         // characters as one
      {"[\"\\\n\"]", "index ="},         // a backslash before a raw line feed is no escape
      {"[1,1e999]", "index =7"},         // beyond a double: the index of its last digit
      {"{\"a\":-1e999}", "index =10"},
      {"[1" + std::string(400, '0') + "]", "index =401"},
  };
  for (const auto& c : cases) {
    platform::DebugLogCapture log;
    EXPECT_FALSE(JsonText::Read(c.text).has_value()) << c.text;
    // The row that ends at "index =" leaves the position open and asks just for the error line.
    EXPECT_TRUE(log.Contains("[JSON] Parse error at " + std::string(c.logged))) << c.text;
  }
}

// Here b stays in front of a but ends with the object from its second appearance. The same rule
// holds for nested objects: x becomes 3 and still precedes y.
TEST(JsonTextTest, ARepeatedKeyKeepsItsFirstPlaceAndTakesTheLastValue) {
  const std::optional<ordered_json> read =
      JsonText::Read(R"({"b":1,"a":[{"x":1,"y":2,"x":3}],"b":{"c":4},"d":5})");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(JsonText::Write(*read), R"({"b":{"c":4},"a":[{"x":3,"y":2}],"d":5})");
}

TEST(JsonTextTest, LimitsNestingToSixtyFourLevels) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(JsonText::Read(nested(JsonText::kMaxDepth)).has_value());
  // Brackets inside a string are text and must not count towards the depth.
  EXPECT_TRUE(JsonText::Read("[\"" + std::string(100, '[') + "\"]").has_value());  // in a string

  platform::DebugLogCapture log;
  EXPECT_FALSE(JsonText::Read(nested(JsonText::kMaxDepth + 1)).has_value());
  // The bracket that opens level 65 has index 64, so the error names the first bracket beyond the
  // limit.
  EXPECT_TRUE(log.Contains("[JSON] Parse error at index =64"));
  // The limit must stop the reader early here: recursing once per bracket could exhaust the stack.
  EXPECT_FALSE(JsonText::Read(std::string(100000, '[')).has_value());
}

}  // namespace
