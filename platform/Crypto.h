#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// AES-256 in CBC mode with PKCS#7 padding.
class Crypto {
 public:
  Crypto() = delete;

  static constexpr std::size_t kAes256KeySize = 32;
  static constexpr std::size_t kAesBlockSize = 16;

  // None when the key is not 32 bytes or the vector not 16.
  static std::optional<std::vector<std::uint8_t>> Aes256CbcEncrypt(
      std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
      std::span<const std::uint8_t> plain);
  // None as for encryption, and when the cipher text is not whole blocks or its padding is wrong.
  static std::optional<std::vector<std::uint8_t>> Aes256CbcDecrypt(
      std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
      std::span<const std::uint8_t> cipher);
};

}  // namespace platform
