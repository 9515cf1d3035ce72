#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Base64 in the standard alphabet with "=" padding and no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Strict: the length is a multiple of four, "=" only as one or two final pad characters, no white
// space, and the unused bits of the last group are zero. Anything else gives none.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace platform
