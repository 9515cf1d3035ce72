#include "framework/GValueParse.h"

#include <gtest/gtest.h>

namespace {

TEST(GValueParseTest, TextsThatDoNotParseGiveZeroOrFalse) {
  const struct {
    std::string_view text;
    int asInt;
    float asFloat;
    bool asBool;
  } cases[] = {
      {"", 0, 0.0f, false},    {"12", 12, 12.0f, false},   {" -3 ", -3, -3.0f, false},
      {"1", 1, 1.0f, false},   {"2.5", 0, 2.5f, false},    {"2,5", 0, 2.5f, false},
      {"true", 0, 0.0f, true}, {" TRUE\t", 0, 0.0f, true}, {"False", 0, 0.0f, false},
      {"yes", 0, 0.0f, false}, {"truex", 0, 0.0f, false},  {"3000000000", 0, 3.0e9f, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GValueParse::IntParse(c.text), c.asInt) << c.text;
    EXPECT_FLOAT_EQ(GValueParse::FloatParse(c.text), c.asFloat) << c.text;
    EXPECT_EQ(GValueParse::BoolParse(c.text), c.asBool) << c.text;
  }
}

}  // namespace
