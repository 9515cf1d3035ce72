/*
 * Appends integers, strings and raw bytes to one growing vector. The calls return the builder, so
 * a fixture can chain them in the order the format lays out its fields and then take the result
 * from the public vector.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace testing_support {

// Little-endian bytes assembled by hand, for fixtures of binary formats.
class ByteBuilder {
 public:
  ByteBuilder& U8(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  ByteBuilder& U8s(std::initializer_list<std::uint8_t> values) {
    bytes.insert(bytes.end(), values);
    return *this;
  }
  ByteBuilder& I16(std::int16_t value) { return Little(static_cast<std::uint16_t>(value), 2); }
  ByteBuilder& I32(std::int32_t value) { return Little(static_cast<std::uint32_t>(value), 4); }
  ByteBuilder& I64(std::int64_t value) { return Little(static_cast<std::uint64_t>(value), 8); }
  // A length-prefixed string: its length in 7-bit groups, then its bytes.
  ByteBuilder& Str(std::string_view text) {
    // The low seven bits go first, and the high bit says that another group follows: a length of
    // 300 becomes 0xAC 0x02. The loop body runs once even for an empty string, which gives the
    // single byte 0.
    std::size_t length = text.size();
    do {
      const auto low = static_cast<std::uint8_t>(length & 0x7F);
      length >>= 7;
      U8(length != 0 ? (low | 0x80) : low);
    } while (length != 0);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  ByteBuilder& Append(const std::vector<std::uint8_t>& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }

  std::vector<std::uint8_t> bytes;

 private:
  // Callers cast to the unsigned type of the same width first, so a negative value keeps its two's
  // complement bytes: -2 through I16 becomes FE FF.
  ByteBuilder& Little(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
      bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    return *this;
  }
};

}  // namespace testing_support
