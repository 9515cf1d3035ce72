/*
 * Decodes UTF-8 one code point at a time: the lead byte fixes the length, payload and smallest
 * permitted value, then the continuation bytes add six bits each. IsValid runs the same decoder
 * over the whole text.
 */
#include "platform/Utf8.h"

#include <cstdint>

namespace platform {
namespace {

struct SequenceForm {
  std::size_t length;
  char32_t lead;     // the lead byte's payload
  char32_t minimum;  // the smallest code point this length may encode
};

std::optional<SequenceForm> FormOf(std::uint8_t lead) {
  if (lead < 0x80) {
    return SequenceForm{1, lead, 0};
  }
  if ((lead & 0xE0) == 0xC0) {
    return SequenceForm{2, lead & 0x1Fu, 0x80};
  }
  if ((lead & 0xF0) == 0xE0) {
    return SequenceForm{3, lead & 0x0Fu, 0x800};
  }
  if ((lead & 0xF8) == 0xF0) {
    return SequenceForm{4, lead & 0x07u, 0x10000};
  }
  return std::nullopt;
}

}  // namespace

std::optional<char32_t> Utf8::Decode(std::string_view text, std::size_t& pos) {
  // The caller must pass a pos inside the text. Moving it by one first means that a failed return
  // leaves it at the next byte.
  const std::size_t start = pos++;
  const std::optional<SequenceForm> form = FormOf(static_cast<std::uint8_t>(text[start]));
  if (!form || start + form->length > text.size()) {
    return std::nullopt;
  }
  char32_t code = form->lead;
  for (std::size_t i = 1; i < form->length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[start + i]);
    if ((next & 0xC0) != 0x80) {
      return std::nullopt;
    }
    code = (code << 6) | (next & 0x3Fu);
  }
  // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
  // reach.
  if (code < form->minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  pos = start + form->length;
  return code;
}

bool Utf8::IsValid(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (!Decode(text, pos)) {
      return false;
    }
  }
  return true;
}

}  // namespace platform
