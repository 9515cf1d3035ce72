#pragma once

#include <optional>
#include <string>
#include <string_view>

// The cipher of the encrypted preferences: AES-256-CBC with PKCS#7 padding and a vector of 16 zero
// bytes, so a given text under a given key always gives the same stored text, which is what lets
// a key name be found again. The key string is 32 bytes of UTF-8; the stored text is Base64.
class GCrypt {
 public:
  GCrypt() = delete;

  // The Base64 of the encrypted UTF-8 bytes; the empty text comes back unchanged. None when the
  // key string is not 32 bytes.
  static std::optional<std::string> AES_encrypt(std::string_view text, std::string_view key);
  // The text again; the empty text comes back unchanged. None when the key string is not 32 bytes
  // or the text is not Base64 of a cipher text whose padding and UTF-8 are sound.
  static std::optional<std::string> AES_decrypt(std::string_view base64, std::string_view key);
};
