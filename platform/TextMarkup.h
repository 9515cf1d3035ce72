#pragma once

#include <string>
#include <string_view>

namespace platform {

// The UI's text markup: "[b]" and "[/b]" around a text draw it bold. A text is drawn bold as a
// whole when it holds a bold tag; the tags themselves are never drawn.
struct TextMarkup {
  std::string plain;
  bool bold = false;

  static TextMarkup Parse(std::string_view text);
};

}  // namespace platform
