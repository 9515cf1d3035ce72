/*
 * Cuts text at separator characters into views of the caller's text, which must outlive the
 * pieces.
 */
#include "platform/TextSplit.h"

namespace platform {

void SplitInto(std::vector<std::string_view>& pieces, std::string_view text,
               std::string_view separators) {
  pieces.clear();
  std::size_t start = 0;
  for (std::size_t at = text.find_first_of(separators); at != std::string_view::npos;
       at = text.find_first_of(separators, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // What follows the last separator, possibly empty: "a,,b" gives "a", "", "b", and an empty text
  // gives one empty piece.
  pieces.push_back(text.substr(start));
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  SplitInto(pieces, text, separators);
  return pieces;
}

}  // namespace platform
