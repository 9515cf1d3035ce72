#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

// The device's language by English name ("Korean", "English", "Japanese", ...), as the engine
// reports it; Chinese as "ChineseSimplified" or "ChineseTraditional" when the locale tells the
// script, else "Chinese"; "Unknown" for a language it has no name for.
class DeviceLanguage {
 public:
  // From the locale the process runs under (LC_ALL, LC_MESSAGES, then LANG; "ko_KR.UTF-8" is
  // Korean); English when none is set.
  static std::string FromEnvironment();
  // The name for a locale text's language code: zh_CN, zh_SG and zh_Hans are simplified Chinese,
  // zh_TW, zh_HK, zh_MO and zh_Hant traditional.
  static std::string FromLocale(std::string_view locale);
  // Every name the engine reports.
  static std::span<const std::string_view> Names();
};

}  // namespace platform
