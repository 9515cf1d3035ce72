/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both public functions lead
 * to Run, which checks the sizes, sets up a fresh context, feeds the input in one update and
 * finishes with the padding step. A failure at any of these stages gives none instead of partial
 * output.
 */
#include "platform/Crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace platform {
namespace {

// The values are those EVP_CipherInit_ex2 expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const EVP_CIPHER* Aes256Cbc() {
  // Fetched once: a fetch per call costs more than the cipher itself on short texts.
  static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  // A failed fetch is kept as well, so every later Run gives none.
  return cipher;
}

std::optional<std::vector<std::uint8_t>> Run(Direction direction, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> input) {
  if (key.size() != Crypto::kAes256KeySize || iv.size() != Crypto::kAesBlockSize ||
      Aes256Cbc() == nullptr) {
    return std::nullopt;
  }
  std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex2(context.get(), Aes256Cbc(), key.data(), iv.data(),
                                     static_cast<int>(direction), nullptr) != 1) {
    return std::nullopt;
  }
  // The spare block leaves room for padding: 16 bytes encrypt to 32, and 20 bytes also to 32.
  std::vector<std::uint8_t> output(input.size() + Crypto::kAesBlockSize);
  int written = 0;
  int finalWritten = 0;
  // When decrypting, the final step is where wrong padding or an incomplete last block shows up.
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  // Cuts the buffer to the bytes really written.
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Crypto::Aes256CbcEncrypt(
    std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
    std::span<const std::uint8_t> plain) {
  return Run(Direction::Encrypt, key, iv, plain);
}

std::optional<std::vector<std::uint8_t>> Crypto::Aes256CbcDecrypt(
    std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
    std::span<const std::uint8_t> cipher) {
  return Run(Direction::Decrypt, key, iv, cipher);
}

}  // namespace platform
