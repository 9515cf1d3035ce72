/*
 * Turns text into Base64 cipher text and back under the caller's key. Encryption encodes last and
 * decryption decodes first; a failure at either step gives none rather than partial text.
 */
#include "framework/GCrypt.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Base64.h"
#include "platform/Crypto.h"
#include "platform/Utf8.h"

namespace {

constexpr std::array<std::uint8_t, platform::Crypto::kAesBlockSize> kZeroVector{};

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::optional<std::string> GCrypt::AES_encrypt(std::string_view text, std::string_view key) {
  // Without this shortcut, padding would turn the empty text into a full 16-byte block. It comes
  // before the key is used, so even an unusable key gives success here.
  if (text.empty()) {
    return std::string();
  }
  const std::optional<std::vector<std::uint8_t>> cipher =
      platform::Crypto::Aes256CbcEncrypt(Bytes(key), kZeroVector, Bytes(text));
  if (!cipher) {
    return std::nullopt;
  }
  return platform::Base64Encode(*cipher);
}

std::optional<std::string> GCrypt::AES_decrypt(std::string_view base64, std::string_view key) {
  if (base64.empty()) {
    return std::string();
  }
  const std::optional<std::vector<std::uint8_t>> cipher = platform::Base64Decode(base64);
  if (!cipher) {
    return std::nullopt;
  }
  const std::optional<std::vector<std::uint8_t>> plain =
      platform::Crypto::Aes256CbcDecrypt(Bytes(key), kZeroVector, *cipher);
  if (!plain) {
    return std::nullopt;
  }
  std::string text(plain->begin(), plain->end());
  // Decrypting with a wrong key can by chance leave valid padding; this check can still reject the
  // resulting bytes.
  if (!platform::Utf8::IsValid(text)) {
    return std::nullopt;
  }
  return text;
}
