#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts shown to the player: localised texts by key, with numbers put into their placeholders.
class GText {
 public:
  // The pattern with each "{i}" replaced by args[i]. Every other character stays as written:
  // stray braces, and placeholders without an argument ("{2}" with two arguments) alike.
  static std::string Format(std::string_view pattern, const std::vector<std::string>& args);
  // The text of the localisation key in the current language, formatted with the arguments.
  static std::string LocalText(std::string_view key, const std::vector<std::string>& args = {});
  // A whole number with thousands separators ("12,345").
  static std::string Grouped(long long value);
};
