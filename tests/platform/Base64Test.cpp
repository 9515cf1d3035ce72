#include <gtest/gtest.h>

#include "platform/Base64.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(platform::Base64Encode(Bytes(plain)), encoded);
    EXPECT_EQ(platform::Base64Decode(encoded), Bytes(plain)) << encoded;
  }
  const std::vector<std::uint8_t> all = {0x00, 0xFB, 0xFF, 0x3E, 0x3F};
  EXPECT_EQ(platform::Base64Encode(all), "APv/Pj8=");
  EXPECT_EQ(platform::Base64Decode("APv/Pj8="), all);
}

TEST(Base64Test, RejectsAnythingButStrictBase64) {
  for (const char* text : {"Zg=", "Zm9", "Zg", "Z===", "====", "Zm=v", "Zm9v\n", "Zm 9v", "Zm9-",
                           "Zh==", "Zm9=Zm9v", "Zm9=", "Zg==Zg==", "Zm9_"}) {
    EXPECT_FALSE(platform::Base64Decode(text).has_value()) << text;
  }
}

}  // namespace
