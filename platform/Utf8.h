#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// Strict UTF-8: shortest forms only, no surrogate code points, nothing above U+10FFFF.
class Utf8 {
 public:
  Utf8() = delete;

  // The code point that starts at pos, moving pos past it; none for a malformed sequence, with pos
  // moved past its first byte.
  static std::optional<char32_t> Decode(std::string_view text, std::size_t& pos);
  static bool IsValid(std::string_view text);
};

}  // namespace platform
