#include "platform/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  const struct {
    std::string_view plain;
    std::string_view encoded;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xFB\xFF\xBF", "+/+/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::Base64Encode(Bytes(c.plain)), c.encoded);
    EXPECT_EQ(platform::Base64Decode(c.encoded), Bytes(c.plain)) << c.encoded;
  }
}

TEST(Base64Test, RefusesEverythingButTheStrictForm) {
  for (std::string_view bad : {
           "Zg",        // no padding
           "Zg=",       // length not a multiple of four
           "Zh==",      // unused bits not zero
           "Zm9=",      // unused bits not zero
           "Z===",      // too much padding
           "====",      // padding only
           "Zg==Zg==",  // padding before the end
           "Zm 9v",     // white space
           "Zm9v\n",    // line break
           "Zm9-",      // URL-safe alphabet
           "Zm9_",
       }) {
    EXPECT_FALSE(platform::Base64Decode(bad).has_value()) << bad;
  }
}

}  // namespace
