#pragma once

#include <memory>
#include <string>

#include "framework/GCryptValueScalar.h"
#include "framework/GCryptValueString.h"
#include "framework/GICryptValue.h"

// The leaf that stores a T: one of the nine fixed-size types or text. Other types have none.
template <typename T>
struct GCryptLeafOf {};

template <GCryptScalarType T>
struct GCryptLeafOf<T> {
  using type = GCryptValueScalar<T>;
};

template <>
struct GCryptLeafOf<std::string> {
  using type = GCryptValueString;
};

template <typename T>
concept GCryptStorable = requires {
  typename GCryptLeafOf<T>::type;
};

// A protected value: a bool, 16/32/64-bit integer, float, double or UTF-8 text that is never held
// in memory in its plain form. Every read and every write re-masks the stored bytes with fresh
// random salt and key. A copy is a fresh store of the same value.
template <typename T>
class GCryptValue {
  static_assert(GCryptStorable<T>, "GCryptValue<T> error= no protected store for this type");

 public:
  // Stores the default of T (0, false, 0.0 or the empty text).
  GCryptValue() : GCryptValue(T{}) {}
  explicit GCryptValue(const T& value) : m_ICryptValue(std::make_unique<Leaf>()) {
    m_ICryptValue->set(value);
  }

  // Copying reads the source, which re-masks it like any other read.
  GCryptValue(const GCryptValue& other) : GCryptValue(other.value()) {}
  GCryptValue& operator=(const GCryptValue& other) { return *this = GCryptValue(other); }
  // A moved-from value holds no store: it may only be assigned to or destroyed.
  GCryptValue(GCryptValue&&) noexcept = default;
  GCryptValue& operator=(GCryptValue&&) noexcept = default;
  ~GCryptValue() = default;

  // Unmasks the value, stores it again afresh and returns it. Logically const: the value held does
  // not change, only its masking does.
  T value() const { return m_ICryptValue->get(); }
  // Stores a new value afresh.
  void value(const T& newValue) { m_ICryptValue->set(newValue); }

  // The masked store, for inspection.
  const GICryptValue<T>& store() const { return *m_ICryptValue; }

 private:
  using Leaf = typename GCryptLeafOf<T>::type;

  std::unique_ptr<GICryptValue<T>> m_ICryptValue;
};
