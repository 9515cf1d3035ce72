#pragma once

#include <string>
#include <string_view>

namespace platform {

// The device's language by English name ("Korean", "English", "Japanese", ...), as the engine
// reports it; "Unknown" for a language it has no name for.
class DeviceLanguage {
 public:
  // From the locale the process runs under (LC_ALL, LC_MESSAGES, then LANG; "ko_KR.UTF-8" is
  // Korean); English when none is set.
  static std::string FromEnvironment();
  // The name for a locale text's language code.
  static std::string FromLocale(std::string_view locale);
};

}  // namespace platform
