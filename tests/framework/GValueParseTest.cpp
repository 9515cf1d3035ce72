/*
 * Checks what unusable stored data turns into: text that does not parse gives zero or false, and a
 * number outside its range gives the fallback and one log line with its key.
 */
#include "framework/GValueParse.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/DebugLog.h"

namespace {

TEST(GValueParseTest, TextsThatDoNotParseGiveZeroOrFalse) {
  // Blanks around a value are ignored and a decimal comma counts as a point. The int parser takes
  // the entire text or nothing, so "2.5" gives 0 and not 2; 3000000000 is too large for it and
  // gives 0 as well.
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

TEST(GValueParseTest, StoredNumbersOutsideTheirRangeGiveTheFallbackWithOneLineNamingTheKey) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float value;
    float checked;
  } cases[] = {
      {0.0f, 0.0f},    {1.0f, 1.0f}, {0.5f, 0.5f}, {-0.001f, -1.0f},
      {1.001f, -1.0f}, {nan, -1.0f}, {inf, -1.0f}, {-inf, -1.0f},
  };
  for (const auto& c : cases) {
    platform::DebugLogCapture log;
    EXPECT_EQ(GValueParse::Checked("tkw_usr_nutpoint", c.value, 0.0f, 1.0f, -1.0f), c.checked)
        << c.value;
    // The fallback -1 is not among the inputs, so result and input are equal only when the value
    // was accepted.
    const bool inside = c.checked == c.value;
    ASSERT_EQ(log.lines().size(), inside ? 0u : 1u) << c.value;
    EXPECT_TRUE(inside || log.Contains("'tkw_usr_nutpoint'")) << c.value;
  }
  platform::DebugLogCapture log;
  EXPECT_EQ(GValueParse::Checked("k", 372, 0, 371, 371), 371);
  EXPECT_EQ(GValueParse::Checked("k", -1, 0, 371, 0), 0);
  EXPECT_EQ(GValueParse::Checked("k", 371, 0, 371, 0), 371);
  // Both bounds belong to the range: 372 and -1 are logged, 371 is not.
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
