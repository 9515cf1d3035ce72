#pragma once

#include <string_view>
#include <vector>

namespace platform {

// Every piece of the text between any of the separator characters, empty pieces included, into
// pieces (cleared first; its memory is reused).
void SplitInto(std::vector<std::string_view>& pieces, std::string_view text,
               std::string_view separators);

// The same, as a new list.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

}  // namespace platform
