/*
 * Copies the text in one pass from the front, dropping bold tags. Tags need not pair up: "a[/b]c"
 * gives "ac" with bold set, while "[B]" stays as plain text.
 */
#include "platform/TextMarkup.h"

#include <array>

namespace platform {

TextMarkup TextMarkup::Parse(std::string_view text) {
  constexpr std::array<std::string_view, 2> kBoldTags = {"[b]", "[/b]"};
  TextMarkup markup;
  markup.plain.reserve(text.size());
  while (!text.empty()) {
    bool tag = false;
    for (std::string_view bold : kBoldTags) {
      if (text.starts_with(bold)) {
        markup.bold = true;
        text.remove_prefix(bold.size());
        tag = true;
        break;
      }
    }
    if (!tag) {
      markup.plain.push_back(text.front());
      text.remove_prefix(1);
    }
  }
  return markup;
}

}  // namespace platform
