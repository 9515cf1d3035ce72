/*
 * Turns a locale text such as "ko_KR.UTF-8" into an English language name. The first filled locale
 * variable of the environment goes to FromLocale, which cuts out the language code and looks it
 * up, while Chinese is told apart by the script or region that follows.
 */
#include "platform/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

// Chinese is told apart by its script below.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kLanguages = {{
    {"ko", "Korean"},
    {"en", "English"},
    {"ja", "Japanese"},
    {"pt", "Portuguese"},
    {"th", "Thai"},
    {"de", "German"},
    {"fr", "French"},
}};

// Holds every text FromLocale can return, so a language added to kLanguages belongs here too.
constexpr std::array<std::string_view, 11> kNames = {"Korean",
                                                     "English",
                                                     "Japanese",
                                                     "Chinese",
                                                     "ChineseSimplified",
                                                     "ChineseTraditional",
                                                     "Portuguese",
                                                     "Thai",
                                                     "German",
                                                     "French",
                                                     "Unknown"};

// The script of a Chinese locale from what follows its language code ("_TW.UTF-8", "-Hans").
std::string ChineseOf(std::string_view rest) {
  // Drops the encoding and modifier, so that only script and region are searched: "_TW.UTF-8"
  // becomes "_TW".
  std::string upper(rest.substr(0, rest.find_first_of(".@")));
  std::ranges::transform(upper, upper.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const auto names = [&upper](std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(
        parts, [&upper](std::string_view part) { return upper.find(part) != std::string::npos; });
  };
  // Simplified is tested first, so "-Hans-HK" is simplified although its region alone would give
  // traditional.
  if (names({"HANS", "_CN", "-CN", "_SG", "-SG"})) {
    return "ChineseSimplified";
  }
  if (names({"HANT", "_TW", "-TW", "_HK", "-HK", "_MO", "-MO"})) {
    return "ChineseTraditional";
  }
  return "Chinese";
}

}  // namespace

std::string DeviceLanguage::FromLocale(std::string_view locale) {
  // With no separator find_first_of gives npos, which min turns into the whole length: "en" stays
  // "en".
  const std::size_t end = std::min(locale.find_first_of("_.@-"), locale.size());
  const std::string_view code = locale.substr(0, end);
  if (code == "zh") {
    return ChineseOf(locale.substr(end));
  }
  for (const auto& [prefix, name] : kLanguages) {
    if (code == prefix) {
      return std::string(name);
    }
  }
  // "C.UTF-8" is cut to "C" and so gives English; case counts, so "KO" is Unknown.
  return code.empty() || code == "C" || code == "POSIX" ? "English" : "Unknown";
}

std::string DeviceLanguage::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, but the first filled one decides even when its language
    // is Unknown.
    if (value != nullptr && *value != '\0') {
      return FromLocale(value);
    }
  }
  return "English";
}

std::span<const std::string_view> DeviceLanguage::Names() {
  return kNames;
}

}  // namespace platform
