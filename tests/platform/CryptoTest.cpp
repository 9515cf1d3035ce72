/*
 * Encrypts and decrypts with AES-256 in CBC mode, against a published vector, in round trips and
 * with input that must be refused. Both calls return an optional, which is empty on refusal.
 * Padding adds 1 to 16 bytes, so even an empty plain text gives one block.
 */
#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes two digits per byte; an odd last digit is dropped.
Bytes Hex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(
        static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

// AES-256 takes a 32-byte key, and the initialisation vector is one 16-byte block.
const Bytes kKey = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = Hex("000102030405060708090a0b0c0d0e0f");

TEST(CryptoTest, MatchesThePublishedCbcVectorAndPadsAFullBlock) {
  const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  const std::optional<Bytes> cipher = platform::Crypto::Aes256CbcEncrypt(kKey, kIv, plain);
  ASSERT_TRUE(cipher.has_value());
  ASSERT_EQ(cipher->size(), 48u);  // two blocks and a whole block of padding
  EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 32),
            Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));
  EXPECT_EQ(platform::Crypto::Aes256CbcDecrypt(kKey, kIv, *cipher), plain);
}

TEST(CryptoTest, RoundTripsEveryLengthAroundTheBlockSize) {
  for (std::size_t length = 0; length <= 33; ++length) {
    Bytes plain(length);
    std::iota(plain.begin(), plain.end(), std::uint8_t{1});
    const std::optional<Bytes> cipher = platform::Crypto::Aes256CbcEncrypt(kKey, kIv, plain);
    ASSERT_TRUE(cipher.has_value());
    // A full block gains a whole block: 15 bytes give 16, 16 give 32 and 33 give 48.
    EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
    EXPECT_EQ(platform::Crypto::Aes256CbcDecrypt(kKey, kIv, *cipher), plain) << length;
  }
}

TEST(CryptoTest, RefusesBadKeysVectorsAndCipherTexts) {
  const Bytes plain = {1, 2, 3};
  EXPECT_FALSE(platform::Crypto::Aes256CbcEncrypt(Bytes(31), kIv, plain));
  EXPECT_FALSE(platform::Crypto::Aes256CbcEncrypt(Bytes(33), kIv, plain));
  EXPECT_FALSE(platform::Crypto::Aes256CbcEncrypt(kKey, Bytes(15), plain));

  // Three bytes are padded to one block of 16, so cutting a byte leaves 15, which is no whole
  // block.
  Bytes cipher = *platform::Crypto::Aes256CbcEncrypt(kKey, kIv, plain);
  EXPECT_FALSE(platform::Crypto::Aes256CbcDecrypt(Bytes(16), kIv, cipher));
  EXPECT_FALSE(platform::Crypto::Aes256CbcDecrypt(kKey, kIv, Bytes{}));
  EXPECT_FALSE(
      platform::Crypto::Aes256CbcDecrypt(kKey, kIv, Bytes(cipher.begin(), cipher.end() - 1)));
  cipher.back() ^= 0x01;  // the last block decrypts to other bytes: the padding is gone
  const std::optional<Bytes> damaged = platform::Crypto::Aes256CbcDecrypt(kKey, kIv, cipher);
  // Damaged bytes can by chance still end in valid padding, so a result is accepted as long as it
  // differs.
  EXPECT_TRUE(!damaged || *damaged != plain);
}

}  // namespace
