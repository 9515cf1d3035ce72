#include "platform/Base64.h"

#include <array>

namespace platform {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kInvalid);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return table;
}

constexpr std::array<std::uint8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return std::nullopt;
  }
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') {
    padding = text[text.size() - 2] == '=' ? 2 : 1;
  }
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3 - padding);
  std::uint8_t* out = bytes.data();
  const auto sextet = [&](std::size_t i) -> std::uint32_t {
    return kDecode[static_cast<unsigned char>(text[i])];
  };
  const std::size_t fullGroups = (text.size() - padding) / 4;
  std::uint32_t invalid = 0;
  for (std::size_t group = 0; group < fullGroups; ++group) {
    const std::size_t i = group * 4;
    const std::uint32_t a = sextet(i), b = sextet(i + 1), c = sextet(i + 2), d = sextet(i + 3);
    invalid |= a | b | c | d;
    const std::uint32_t bits = (a << 18) | (b << 12) | (c << 6) | d;
    *out++ = static_cast<std::uint8_t>(bits >> 16);
    *out++ = static_cast<std::uint8_t>(bits >> 8);
    *out++ = static_cast<std::uint8_t>(bits);
  }
  if ((invalid & 0xC0) != 0) {  // only an invalid character sets the high bits
    return std::nullopt;
  }
  if (padding > 0) {
    const std::size_t i = fullGroups * 4;
    const std::uint32_t a = sextet(i), b = sextet(i + 1), c = padding == 1 ? sextet(i + 2) : 0;
    const std::uint32_t bits = (a << 18) | (b << 12) | (c << 6);
    // The padding bits of the last group must be zero.
    if (((a | b | c) & 0xC0) != 0 || (bits & (padding == 1 ? 0xFFu : 0xFFFFu)) != 0) {
      return std::nullopt;
    }
    *out++ = static_cast<std::uint8_t>(bits >> 16);
    if (padding == 1) {
      *out++ = static_cast<std::uint8_t>(bits >> 8);
    }
  }
  return bytes;
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) {
      text.push_back(kAlphabet[(group >> shift) & 0x3F]);
    }
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    const std::uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    text.push_back(kAlphabet[(group >> 18) & 0x3F]);
    text.push_back(kAlphabet[(group >> 12) & 0x3F]);
    text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=');
    text.push_back('=');
  }
  return text;
}

}  // namespace platform
