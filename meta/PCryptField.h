#pragma once

#include <optional>

#include "framework/GCryptValue.h"

// A protected field made on its first access. Making or touching a protected value draws its
// masks from the game's random source, so a field that is never used (a fresh player's battle
// zone, loaded from nothing) leaves that source, and the levels played from it, as they were.
template <class T>
class PCryptField {
 public:
  explicit PCryptField(T defaultValue = T{}) : m_default(defaultValue) {}

  T value() const { return m_cv ? m_cv->value() : m_default; }
  void value(const T& newValue) {
    if (m_cv) {
      m_cv->value(newValue);
    } else {
      m_cv.emplace(newValue);
    }
  }
  // A loaded value: a field not made yet stays unmade while the value is its default.
  void Load(const T& loaded) {
    if (m_cv || loaded != m_default) {
      value(loaded);
    }
  }

 private:
  T m_default;
  std::optional<GCryptValue<T>> m_cv;
};
