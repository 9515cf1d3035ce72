/*
 * Checks the text encryption that the stored preferences rest on: AES-256 in CBC mode with the
 * result written as Base64. Both directions return an optional, which is none when the key or the
 * stored text can't be used, so a failure can be told from the empty text, which stays empty
 * either way.
 */
#include "framework/GCrypt.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/Base64.h"
#include "platform/Crypto.h"

namespace {

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

TEST(GCryptTest, KnownKeyNameGivesTheKnownStoredKey) {
  // A fixed pair pins the stored format: if the output changed, names that are already stored
  // could no longer be found.
  EXPECT_EQ(GCrypt::AES_encrypt("tkw_usr_clover", kKey), "njIMwB9HdKLC9Rvj1AT2WQ==");
  EXPECT_EQ(GCrypt::AES_decrypt("njIMwB9HdKLC9Rvj1AT2WQ==", kKey), "tkw_usr_clover");
}

TEST(GCryptTest, TextsRoundTripAndTheEmptyTextStaysEmpty) {
  // The sixteen-character text fills one AES block exactly, which is the edge case for padding.
  for (std::string_view text :
       {"1", "-5", "0123456789abcdef", "\xED\x95\x9C\xEA\xB8\x80 & 01/05"}) {
    const std::optional<std::string> stored = GCrypt::AES_encrypt(text, kKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(GCrypt::AES_encrypt(text, kKey), stored)
        << "the same text gives the same stored text";
    EXPECT_EQ(GCrypt::AES_decrypt(*stored, kKey), text);
  }
  EXPECT_EQ(GCrypt::AES_encrypt("", kKey), "");
  EXPECT_EQ(GCrypt::AES_decrypt("", kKey), "");
}

TEST(GCryptTest, DamagedStoredTextsAndBadKeysGiveNone) {
  const std::array<std::uint8_t, 16> zeroVector{};
  const std::array<std::uint8_t, 1> notUtf8{0xFF};
  const std::span<const std::uint8_t> key(reinterpret_cast<const std::uint8_t*>(kKey.data()),
                                          kKey.size());
  // A lone FF byte encrypted properly under the right key, so decryption itself succeeds and the
  // refusal has to come from the UTF-8 check.
  const std::string storedNotUtf8 =
      platform::Base64Encode(*platform::Crypto::Aes256CbcEncrypt(key, zeroVector, notUtf8));
  const std::string_view otherKey = "fedcba9876543210fedcba9876543210";

  for (std::string_view stored :
       {std::string_view("not base64!"), std::string_view("njIMwB9HdKLC9Rvj1AT2WQ="),
        std::string_view("AAAAAAAAAAAAAAAAAAAAAA=="), std::string_view("njIMwB9H"),
        std::string_view(storedNotUtf8)}) {
    EXPECT_EQ(GCrypt::AES_decrypt(stored, kKey), std::nullopt) << stored;
  }
  // Checked as "not the text" instead of none, because bytes decrypted with another key can by
  // chance end in valid padding.
  EXPECT_NE(GCrypt::AES_decrypt("njIMwB9HdKLC9Rvj1AT2WQ==", otherKey), "tkw_usr_clover");
  EXPECT_EQ(GCrypt::AES_encrypt("x", "short"), std::nullopt);
  EXPECT_EQ(GCrypt::AES_decrypt("njIMwB9HdKLC9Rvj1AT2WQ==", "short"), std::nullopt);
}

}  // namespace
