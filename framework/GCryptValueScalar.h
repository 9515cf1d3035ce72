#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "framework/GICryptValue.h"

// The nine fixed-size types a protected value can hold besides text.
template <typename T>
concept GCryptScalarType = std::is_same_v<T, bool> || std::is_same_v<T, std::int16_t> ||
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::uint32_t> ||
    std::is_same_v<T, std::uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double>;

// Masked store of a fixed-size value. Numbers are kept as their little-endian bytes (two's
// complement, plain unsigned or IEEE 754, bit for bit); a boolean is one byte, 1 for true and 0 for
// false, and any non-zero byte reads as true.
template <GCryptScalarType T>
class GCryptValueScalar : public GICryptValue<T> {
 public:
  static constexpr std::size_t kValueBytes = std::is_same_v<T, bool> ? 1 : sizeof(T);
  using Bytes = std::array<std::uint8_t, kValueBytes>;

  T get() override {
    Bytes bytes{};
    this->_SetXOR(bytes);
    const T value = Decode(bytes);
    set(value);
    return value;
  }

  void set(const T& value) override { this->_SetValue(Encode(value)); }

 private:
  static Bytes Encode(T value) {
    if constexpr (std::is_same_v<T, bool>) {
      return Bytes{static_cast<std::uint8_t>(value ? 1 : 0)};
    } else {
      return ToLittleEndian(std::bit_cast<Bytes>(value));
    }
  }

  static T Decode(const Bytes& bytes) {
    if constexpr (std::is_same_v<T, bool>) {
      return bytes[0] != 0;
    } else {
      return std::bit_cast<T>(ToLittleEndian(bytes));
    }
  }

  // Converts between native and little-endian order (the same swap both ways).
  static Bytes ToLittleEndian(Bytes bytes) {
    if constexpr (std::endian::native == std::endian::big) {
      std::ranges::reverse(bytes);
    }
    return bytes;
  }
};

using GCryptValueBool = GCryptValueScalar<bool>;
using GCryptValueInt16 = GCryptValueScalar<std::int16_t>;
using GCryptValueInt32 = GCryptValueScalar<std::int32_t>;
using GCryptValueInt64 = GCryptValueScalar<std::int64_t>;
using GCryptValueUInt16 = GCryptValueScalar<std::uint16_t>;
using GCryptValueUInt32 = GCryptValueScalar<std::uint32_t>;
using GCryptValueUInt64 = GCryptValueScalar<std::uint64_t>;
using GCryptValueFloat = GCryptValueScalar<float>;
using GCryptValueDouble = GCryptValueScalar<double>;
