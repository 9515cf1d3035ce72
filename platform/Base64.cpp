#include "platform/Base64.h"

#include <array>
#include <bit>
#include <cstring>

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

// The bits a character gives at each place of its group of four, already shifted there; an
// invalid character sets kInvalidBit instead, which no valid one reaches.
constexpr std::uint32_t kInvalidBit = 1u << 24;
using PlaceTable = std::array<std::uint32_t, 256>;

constexpr PlaceTable MakePlaceTable(int shift) {
  PlaceTable table{};
  for (std::size_t c = 0; c < table.size(); ++c) {
    table[c] = kDecode[c] == kInvalid ? kInvalidBit : std::uint32_t{kDecode[c]} << shift;
  }
  return table;
}

constexpr std::array<PlaceTable, 4> kPlaces = {MakePlaceTable(18), MakePlaceTable(12),
                                               MakePlaceTable(6), MakePlaceTable(0)};

// The 24 bits of a group of four characters, kInvalidBit set if any of them is not in the
// alphabet.
std::uint32_t GroupBits(const unsigned char* group) {
  return kPlaces[0][group[0]] | kPlaces[1][group[1]] | kPlaces[2][group[2]] | kPlaces[3][group[3]];
}

// The value with its bytes in the order a big-endian machine keeps them.
std::uint64_t ToBigEndian(std::uint64_t value) {
  if constexpr (std::endian::native == std::endian::little) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_bswap64(value);
#else
    std::uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i) {
      swapped = (swapped << 8) | ((value >> (8 * i)) & 0xFF);
    }
    return swapped;
#endif
  }
  return value;
}

// Writes the 48 bits of two decoded groups, high byte first, with one eight-byte store; the two
// bytes after them are overwritten and must belong to the buffer.
void StoreTwoGroups(std::uint8_t* out, std::uint32_t first, std::uint32_t second) {
  const std::uint64_t bits = ToBigEndian((std::uint64_t{first & 0xFFFFFFu} << 40) |
                                         (std::uint64_t{second & 0xFFFFFFu} << 16));
  std::memcpy(out, &bits, sizeof bits);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return std::nullopt;
  }
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') {
    padding = text[text.size() - 2] == '=' ? 2 : 1;
  }
  const std::size_t size = text.size() / 4 * 3 - padding;
  // Two bytes of room for the last eight-byte store; cut off before returning.
  std::vector<std::uint8_t> bytes(size + 2);
  std::uint8_t* out = bytes.data();
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t fullGroups = (text.size() - padding) / 4;
  std::uint32_t invalid = 0;
  // Two groups at a time: the loop is bound by its loads and stores, and this halves the stores.
  for (; fullGroups >= 2; fullGroups -= 2, in += 8, out += 6) {
    const std::uint32_t first = GroupBits(in);
    const std::uint32_t second = GroupBits(in + 4);
    invalid |= first | second;
    StoreTwoGroups(out, first, second);
  }
  if (fullGroups == 1) {
    const std::uint32_t bits = GroupBits(in);
    invalid |= bits;
    out[0] = static_cast<std::uint8_t>(bits >> 16);
    out[1] = static_cast<std::uint8_t>(bits >> 8);
    out[2] = static_cast<std::uint8_t>(bits);
    out += 3;
    in += 4;
  }
  if ((invalid & kInvalidBit) != 0) {
    return std::nullopt;
  }
  if (padding > 0) {
    // The padding characters count as "A" here; the bits they and the last character leave
    // over must be zero.
    const unsigned char zero = 'A';
    const unsigned char last[4] = {in[0], in[1], padding == 1 ? in[2] : zero, zero};
    const std::uint32_t bits = GroupBits(last);
    if ((bits & kInvalidBit) != 0 || (bits & (padding == 1 ? 0xFFu : 0xFFFFu)) != 0) {
      return std::nullopt;
    }
    *out++ = static_cast<std::uint8_t>(bits >> 16);
    if (padding == 1) {
      *out++ = static_cast<std::uint8_t>(bits >> 8);
    }
  }
  bytes.resize(size);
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
