/*
 * Moves a text in and out of the masked byte store, with the empty text handled apart from the
 * masking.
 */
#include "framework/GCryptValueString.h"

#include <cstdint>
#include <span>
namespace {

std::span<std::uint8_t> BytesOf(std::string& text) {
  return {reinterpret_cast<std::uint8_t*>(text.data()), text.size()};
}

std::span<const std::uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string GCryptValueString::get() {
  if (maskedBytes().empty()) {
    return {};
  }
  std::string value(valueSize(), '\0');
  // The stored array lies unmasked from here until set writes it afresh; six stored bytes give a
  // three-byte value.
  _SetXOR(BytesOf(value));
  set(value);
  return value;
}

void GCryptValueString::set(const std::string& value) {
  if (value.empty()) {
    _SetEmpty();
    return;
  }
  _SetValue(BytesOf(value));
}
