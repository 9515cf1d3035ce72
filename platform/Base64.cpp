#include "platform/Base64.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MOSSBURY_BASE64_BLOCKS
#include <tmmintrin.h>
#endif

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

#if defined(MOSSBURY_BASE64_BLOCKS)
constexpr std::size_t kBlockGroups = 4;

// The lanes of a block as sixteen bytes.
template <typename Lane>
__m128i Lanes(const std::array<Lane, 16 / sizeof(Lane)>& lanes) {
  __m128i vector;
  std::memcpy(&vector, lanes.data(), sizeof vector);
  return vector;
}

// A character is in the alphabet unless the table of its low half and the table of its high half
// share a bit. High halves 2 to 7 each stand for the low halves they take: "+" and "/" (2), the
// digits (3), "A"-"O" and "a"-"o" (4 and 6), "P"-"Z" and "p"-"z" (5 and 7); every other high half
// takes none.
constexpr std::array<std::uint8_t, 16> MakeLowHalfTable() {
  std::array<std::uint8_t, 16> table{};
  for (std::size_t low = 0; low < table.size(); ++low) {
    table[low] = 0x10;
    table[low] |= (low == 0xB || low == 0xF) ? 0 : 0x01;
    table[low] |= low <= 9 ? 0 : 0x02;
    table[low] |= low != 0 ? 0 : 0x04;
    table[low] |= low <= 0xA ? 0 : 0x08;
  }
  return table;
}
constexpr std::array<std::uint8_t, 16> kLowHalf = MakeLowHalfTable();
constexpr std::array<std::uint8_t, 16> kHighHalf = {0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08,
                                                    0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10};
// What a character adds to become its six bits, by its high half; "/" reads one high half lower.
constexpr std::array<std::int8_t, 16> kShift = {
    0, 63 - '/', 62 - '+', 52 - '0', -'A', -'A', 26 - 'a', 26 - 'a', 0, 0, 0, 0, 0, 0, 0, 0};
// Each 32-bit lane's three bytes, high byte first, one after the other.
constexpr std::array<std::int8_t, 16> kPack = {2, 1,  0,  6,  5,  4,  10, 9,
                                               8, 14, 13, 12, -1, -1, -1, -1};

// Decodes sixteen characters into twelve bytes; false if any character is not in the alphabet.
__attribute__((target("ssse3"), always_inline)) inline bool DecodeBlock(const unsigned char* in,
                                                                        std::uint8_t* out) {
  const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i high = _mm_and_si128(_mm_srli_epi32(chars, 4), nibble);
  const __m128i lowBits = _mm_shuffle_epi8(Lanes(kLowHalf), _mm_and_si128(chars, nibble));
  const __m128i highBits = _mm_shuffle_epi8(Lanes(kHighHalf), high);
  const __m128i outside = _mm_and_si128(lowBits, highBits);
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(outside, _mm_setzero_si128())) != 0xFFFF) {
    return false;
  }
  const __m128i slash = _mm_cmpeq_epi8(chars, _mm_set1_epi8('/'));
  const __m128i sixes =
      _mm_add_epi8(chars, _mm_shuffle_epi8(Lanes(kShift), _mm_add_epi8(high, slash)));
  // Two characters to twelve bits in each 16-bit lane, then two of those to 24 bits in each
  // 32-bit lane.
  const __m128i twelves = _mm_maddubs_epi16(sixes, _mm_set1_epi32(0x01400140));
  const __m128i groups = _mm_madd_epi16(twelves, _mm_set1_epi32(0x00011000));
  const __m128i packed = _mm_shuffle_epi8(groups, Lanes(kPack));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), packed);
  const auto tail = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(packed, 8)));
  std::memcpy(out + 8, &tail, sizeof tail);
  return true;
}

// Decodes the given number of blocks; false if any character is not in the alphabet.
__attribute__((target("ssse3"))) bool DecodeBlocks(const unsigned char* in, std::uint8_t* out,
                                                   std::size_t blocks) {
  for (; blocks > 0; --blocks, in += 16, out += 12) {
    if (!DecodeBlock(in, out)) {
      return false;
    }
  }
  return true;
}

// Whether this processor decodes a block at a time.
bool DecodesBlocks() {
  static const bool supported = __builtin_cpu_supports("ssse3");
  return supported;
}
#endif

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
#if defined(MOSSBURY_BASE64_BLOCKS)
  // Sixteen characters at a time where the processor can; the groups left go on below.
  if (DecodesBlocks()) {
    const std::size_t blocks = fullGroups / kBlockGroups;
    if (!DecodeBlocks(in, out, blocks)) {
      return std::nullopt;
    }
    fullGroups -= blocks * kBlockGroups;
    in += blocks * 16;
    out += blocks * 12;
  }
#endif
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
