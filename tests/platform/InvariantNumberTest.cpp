/*
 * Checks number-to-text and text-to-number conversion in both directions: floats written with
 * seven significant digits, floats read with a dot or a comma as the decimal separator, and 32-bit
 * integers read with a sign and surrounding whitespace allowed. The table tests pair an input with
 * its expected result, and std::nullopt stands for a refused text. One test feeds the writer's
 * output to the parser, so the two sides must agree on the notation.
 */
#include "platform/InvariantNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::InvariantNumber;

// The table brackets the switch to scientific notation: 0.0001 stays plain while 0.00001 becomes
// 1E-05, and 9999999 stays plain while the eight digits of 12345678 are rounded to 1.234568E+07.
TEST(InvariantNumberTest, FloatTextsHaveSevenSignificantDigits) {
  const struct {
    float value;
    std::string_view text;
  } cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {1.5f, "1.5"},
      {-2.25f, "-2.25"},
      {0.1f, "0.1"},
      {100.0f, "100"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {16777216.0f, "1.677722E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {-0.000123f, "-0.000123"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {9999999.0f, "9999999"},
      {12345.625f, "12345.63"},  // an exact half rounds away from zero
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InvariantNumber::FormatFloat(c.value), c.text);
  }
  // The notation has to be chosen after rounding: 9999999.5 has exponent 6, but at seven digits it
  // becomes 10000000, which needs eight.
  EXPECT_EQ(InvariantNumber::FormatGeneral(9999999.5, 7), "1E+07");  // rounding carries over
  EXPECT_EQ(InvariantNumber::FormatGeneral(0.1, 15), "0.1");
  EXPECT_EQ(InvariantNumber::FormatGeneral(123456789012.0, 15), "123456789012");
}

TEST(InvariantNumberTest, FloatTextsReadBackWithinTheirSevenDigits) {
  // Seven digits do not identify every float exactly, so the comparison below is EXPECT_FLOAT_EQ,
  // which tolerates four units in the last place.
  for (float value : {0.1f, 1.0f / 3.0f, -7.125f, 3.0e-7f, 6.02e23f, 1.17549435e-38f}) {
    const std::string text = InvariantNumber::FormatFloat(value);
    const std::optional<float> back = InvariantNumber::ParseFloat(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_FLOAT_EQ(*back, value) << text;
  }
}

// A lone comma counts as the decimal separator, so a text with two separators of either kind is
// refused. 1e39 is beyond the largest float and is refused too, not turned into infinity.
TEST(InvariantNumberTest, ParsesFloatsWithEitherDecimalSeparator) {
  const struct {
    std::string_view text;
    std::optional<float> value;
  } cases[] = {
      {"1.5", 1.5f},
      {"1,5", 1.5f},
      {" -2,25 ", -2.25f},
      {"+3", 3.0f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"1E-05", 1e-5f},
      {"1.234568E+07", 12345680.0f},
      {"Infinity", std::numeric_limits<float>::infinity()},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1,234.5", std::nullopt},
      {"1 000", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"inf", std::nullopt},
      {"0x10", std::nullopt},
      {"1e", std::nullopt},
      {"1e39", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InvariantNumber::ParseFloat(c.text), c.value) << c.text;
  }
  // NaN is unequal to itself, so it cannot be a row of the table above.
  EXPECT_TRUE(std::isnan(InvariantNumber::ParseFloat("NaN").value()));
}

// The limits themselves parse, and 2147483648, one past the top, gives nullopt instead of wrapping
// to a negative number.
TEST(InvariantNumberTest, ParsesThirtyTwoBitIntegers) {
  const struct {
    std::string_view text;
    std::optional<int> value;
  } cases[] = {
      {"0", 0},
      {"-5", -5},
      {"+7", 7},
      {" \t42\r\n", 42},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1.0", std::nullopt},
      {"1,000", std::nullopt},
      {"abc", std::nullopt},
      {"+-1", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InvariantNumber::ParseInt(c.text), c.value) << c.text;
  }
}

}  // namespace
