#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/GameRandom.h"

// The masked byte store behind a protected value. The n value bytes are kept interleaved with
// random salt bytes (salt at even indices, value byte k at index 2k+1) and every stored byte is
// XOR-masked with a one-byte key. Salt and key are drawn afresh on every store, so the bytes in
// memory change with every access. Only GCryptValue<T> calls get and set.
template <typename T>
class GICryptValue {
 public:
  virtual ~GICryptValue() = default;

  // Unmasks, decodes, stores the value again with fresh salt and key, and returns it.
  virtual T get() = 0;
  // Encodes the value and stores it with fresh salt and key.
  virtual void set(const T& value) = 0;

  // The stored bytes as they sit in memory (masked); empty when nothing is stored.
  std::span<const std::uint8_t> maskedBytes() const { return m_szValue; }
  // The mask: 1..254 while a value is stored, 0 when nothing is.
  std::uint8_t key() const { return m_szKey; }

 protected:
  GICryptValue() = default;
  GICryptValue(const GICryptValue&) = delete;
  GICryptValue& operator=(const GICryptValue&) = delete;

  // Number of value bytes currently stored.
  std::size_t valueSize() const { return m_szValue.size() / 2; }

  // XORs every stored byte in place with the key, leaving the array unmasked, and copies the value
  // bytes (odd indices) into valueBytes, which holds valueSize() bytes.
  void _SetXOR(std::span<std::uint8_t> valueBytes) {
    XorWithKey();
    for (std::size_t k = 0; k < valueBytes.size(); ++k) {
      valueBytes[k] = m_szValue[2 * k + 1];
    }
  }

  // Replaces the stored array with 2n bytes: value byte k at index 2k+1, a fresh salt 1..254 at
  // every even index (drawn in ascending order), then draws a fresh key and masks the array with
  // it. The array's memory is reused; only its contents are renewed.
  void _SetValue(std::span<const std::uint8_t> valueBytes) {
    platform::RandomSource& random = platform::GameRandom();
    m_szValue.resize(2 * valueBytes.size());
    for (std::size_t k = 0; k < valueBytes.size(); ++k) {
      m_szValue[2 * k] = DrawMaskByte(random);
      m_szValue[2 * k + 1] = valueBytes[k];
    }
    m_szKey = DrawMaskByte(random);
    XorWithKey();
  }

  // Drops the stored array and sets the key to 0: the state of an empty text.
  void _SetEmpty() {
    m_szValue.clear();
    m_szKey = 0;
  }

 private:
  void XorWithKey() {
    for (std::uint8_t& byte : m_szValue) {
      byte ^= m_szKey;
    }
  }

  static std::uint8_t DrawMaskByte(platform::RandomSource& random) {
    return static_cast<std::uint8_t>(random.RangeInclusive(1, 254));
  }

  std::vector<std::uint8_t> m_szValue;
  std::uint8_t m_szKey = 0;
};
