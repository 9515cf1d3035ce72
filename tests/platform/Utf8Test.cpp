/*
 * Checks UTF-8 validation on well-formed and malformed byte strings, and decoding that advances a
 * position through the text.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Test, AcceptsShortestFormsOnly) {
  for (std::string_view good :
       {"", "abc", "\xC3\xA9", "\xED\x95\x9C", "\xF0\x9F\x8D\x80", "\xF4\x8F\xBF\xBF"}) {
    EXPECT_TRUE(platform::Utf8::IsValid(good)) << good;
  }
  for (std::string_view bad : {
           "\x80",              // continuation without a lead
           "\xC3",              // cut short
           "\xC0\xAF",          // overlong "/"
           "\xE0\x80\xAF",      // overlong "/"
           "\xED\xA0\x80",      // surrogate
           "\xF4\x90\x80\x80",  // above U+10FFFF
           "\xFF",
       }) {
    EXPECT_FALSE(platform::Utf8::IsValid(bad));
  }
}

TEST(Utf8Test, DecodeMovesPastOneByteOfABadSequence) {
  // The lead byte C3 needs a continuation, which "z" is not. Decoding fails and moves from 0 to 1
  // only, so "z" is still read, then the three-byte character ends at 5.
  const std::string_view text = "\xC3z\xED\x95\x9C";
  std::size_t pos = 0;
  EXPECT_FALSE(platform::Utf8::Decode(text, pos).has_value());
  EXPECT_EQ(pos, 1u);
  EXPECT_EQ(platform::Utf8::Decode(text, pos), U'z');
  EXPECT_EQ(platform::Utf8::Decode(text, pos), U'\uD55C');
  EXPECT_EQ(pos, text.size());
}

}  // namespace
