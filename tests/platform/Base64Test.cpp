/*
 * Runs the encoder and decoder against known pairs, against each other and against malformed text.
 * The decoder returns an optional: a refused text has no value, while an empty text decodes to an
 * empty list of bytes.
 */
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
  // Besides wrong lengths, stray padding and foreign characters, leftover bits that are not zero
  // are refused: in Zh== the h is 33, whose low four bits are 0001 and belong to no byte.
  for (const char* text : {"Zg=", "Zm9", "Zg", "Z===", "====", "Zm=v", "Zm9v\n", "Zm 9v", "Zm9-",
                           "Zh==", "Zm9=Zm9v", "Zm9=", "Zg==Zg==", "Zm9_"}) {
    EXPECT_FALSE(platform::Base64Decode(text).has_value()) << text;
  }
}

// Long texts are decoded many characters at a time: every character of the alphabet at every
// place of such a run, and every length around its edges, must give what the encoder wrote.
TEST(Base64Test, LongTextsDecodeEveryCharacterAtEveryPlace) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // The text is 128 characters long and needs no padding. Sixteen shifts bring all 64 characters
  // to each place of a 16-character run, as a place sees four characters 16 apart per turn.
  for (std::size_t turn = 0; turn < 16; ++turn) {
    const std::string text = alphabet.substr(turn) + alphabet.substr(0, turn) + alphabet;
    const auto bytes = platform::Base64Decode(text);
    ASSERT_TRUE(bytes.has_value()) << text;
    EXPECT_EQ(platform::Base64Encode(*bytes), text);
  }
  std::vector<std::uint8_t> bytes;
  // The list grows after the check, so its length equals size.
  for (std::size_t size = 0; size < 80; ++size) {
    EXPECT_EQ(platform::Base64Decode(platform::Base64Encode(bytes)), bytes) << size;
    bytes.push_back(static_cast<std::uint8_t>(size * 37 + 11));
  }
}

TEST(Base64Test, ACharacterOutsideTheAlphabetAnywhereInALongTextIsRejected) {
  const std::string valid(96, 'Q');
  for (const char outside : {'-', '_', '=', ' ', '\n', '\0', '@', '[', '`', '{', ':', '*', ',', '.',
                             '\x7F', '\x80', '\xAB', '\xFF'}) {
    // Stops at place 93: an = in the last place would be valid padding, as Q is 16 and its low two
    // bits are zero.
    for (std::size_t place = 0; place + 2 < valid.size(); ++place) {
      std::string text = valid;
      text[place] = outside;
      EXPECT_FALSE(platform::Base64Decode(text).has_value())
          << "character " << int(static_cast<unsigned char>(outside)) << " at " << place;
    }
  }
}

}  // namespace
