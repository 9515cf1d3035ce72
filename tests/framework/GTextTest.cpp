/*
 * Checks that numbered placeholders are filled from a list and that long numbers get a comma
 * between groups of three digits.
 */
#include <gtest/gtest.h>

#include "framework/GText.h"

namespace {

TEST(GTextTest, FormattingReplacesOnlyThePlaceholdersItIsGiven) {
  struct Case {
    const char* pattern;
    std::vector<std::string> args;
    const char* text;
  };
  // An index without an argument stays as written, so {2} survives two arguments. Broken braces
  // pass through unchanged.
  const Case cases[] = {
      {"x{0}", {"400"}, "x400"},
      {"{1} of {0}, {0}", {"a", "b"}, "b of a, a"},
      {"no placeholder", {"1"}, "no placeholder"},
      {"{2} stays", {"a", "b"}, "{2} stays"},
      {"{ {} {x} {0", {"a"}, "{ {} {x} {0"},
      {"}{0}{", {"a"}, "}a{"},
      {"{0}", {}, "{0}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GText::Format(c.pattern, c.args), c.text) << c.pattern;
  }
}

TEST(GTextTest, NumbersAreGroupedByThousands) {
  EXPECT_EQ(GText::Grouped(12345), "12,345");
  EXPECT_EQ(GText::Grouped(999), "999");
}

}  // namespace
