#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources;

// The game's texts by key, read on first use from the table resource "Localization": a header row
// "KEY" and one column per language, then one row per key. A text is given in the current
// language, else in English, else as the key itself with a debug-log line. The current language
// starts as the device's when the game has texts in it, else English.
class Localization {
 public:
  static constexpr std::string_view kResource = "Localization";
  static constexpr std::string_view kFallback = "English";
  static const std::array<std::string_view, 8>& Languages();

  Localization(const Resources& resources, std::string_view deviceLanguage);

  const std::string& language() const { return m_language; }
  // False, with a debug-log line and no change, for a language the game has no texts in.
  bool SetLanguage(std::string_view language);

  std::string Get(std::string_view key);
  bool Has(std::string_view key);
  // Reads a table from its text over the shipped one, replacing the rows of keys it repeats.
  void Load(std::string_view text);

 private:
  static bool IsGameLanguage(std::string_view language);
  void EnsureLoaded();
  const std::string* Cell(std::string_view key, std::string_view language) const;

  const Resources& m_resources;
  std::string m_language;
  std::vector<std::string> m_columns;  // language of each cell after the key
  std::map<std::string, std::vector<std::string>, std::less<>> m_rows;
  bool m_loaded = false;
};

}  // namespace platform
