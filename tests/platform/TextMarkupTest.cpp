/*
 * Checks that parsing splits marked-up text into plain text and one bold flag.
 */
#include "platform/TextMarkup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextMarkupTest, BoldTagsAreDroppedAndMakeTheTextBold) {
  struct Case {
    std::string text;
    std::string plain;
    bool bold;
  };
  // One bold part makes the whole text count as bold. An unclosed "[b" and the capital "[B]"
  // aren't tags and stay in the text.
  const Case cases[] = {
      {"[b]-10[/b]", "-10", true},           {"plain [b]half[/b] bold", "plain half bold", true},
      {"no tags", "no tags", false},         {"[b", "[b", false},
      {"[B]caps[/B]", "[B]caps[/B]", false}, {"", "", false},
  };
  for (const Case& c : cases) {
    const platform::TextMarkup markup = platform::TextMarkup::Parse(c.text);
    EXPECT_EQ(markup.plain, c.plain) << c.text;
    EXPECT_EQ(markup.bold, c.bold) << c.text;
  }
}

}  // namespace
