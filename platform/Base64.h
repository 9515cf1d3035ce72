#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, "=" padding). Decoding is strict: any character outside the
// alphabet, a length that is not a multiple of four, misplaced padding or non-zero padding bits
// give none.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);
std::string Base64Encode(std::span<const std::uint8_t> bytes);

}  // namespace platform
