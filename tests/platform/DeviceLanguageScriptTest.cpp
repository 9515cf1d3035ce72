/*
 * Maps Chinese locale strings to a language name by their region or script code, with an encoding
 * suffix such as .UTF-8 ignored.
 */
#include <gtest/gtest.h>

#include "platform/DeviceLanguage.h"

namespace {

TEST(DeviceLanguageScriptTest, AChineseLocaleTellsItsScriptByRegionOrScriptCode) {
  // A bare zh names neither, so it stays plain Chinese.
  const std::pair<const char*, const char*> cases[] = {
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG", "ChineseSimplified"},
      {"zh-Hans", "ChineseSimplified"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},
      {"zh_MO.UTF-8", "ChineseTraditional"},
      {"zh-Hant-TW", "ChineseTraditional"},
      {"zh", "Chinese"},
      {"zh.UTF-8", "Chinese"},
  };
  for (const auto& [locale, name] : cases) {
    EXPECT_EQ(platform::DeviceLanguage::FromLocale(locale), name) << locale;
  }
}

}  // namespace
