#include "platform/DeviceLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kLanguages = {{
    {"ko", "Korean"},
    {"en", "English"},
    {"ja", "Japanese"},
    {"zh", "Chinese"},
    {"pt", "Portuguese"},
    {"th", "Thai"},
    {"de", "German"},
    {"fr", "French"},
}};

}  // namespace

std::string DeviceLanguage::FromLocale(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  for (const auto& [prefix, name] : kLanguages) {
    if (code == prefix) {
      return std::string(name);
    }
  }
  return code.empty() || code == "C" || code == "POSIX" ? "English" : "Unknown";
}

std::string DeviceLanguage::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      return FromLocale(value);
    }
  }
  return "English";
}

}  // namespace platform
