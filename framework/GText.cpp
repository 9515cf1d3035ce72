/*
 * Builds display texts: LocalText looks up a pattern by key and passes it to Format, which fills
 * in the arguments in one pass.
 */
#include "framework/GText.h"

#include "platform/Engine.h"
#include "platform/Label.h"

std::string GText::Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      const std::size_t close = pattern.find('}', i + 1);
      // Accepts one to three characters between the braces, which keeps the index small. "{0}/{1}"
      // with "3" and "10" gives "3/10".
      if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
        std::size_t index = 0;
        bool IsIndex = true;
        for (std::size_t j = i + 1; j < close; ++j) {
          const char c = pattern[j];
          IsIndex = IsIndex && c >= '0' && c <= '9';
          index = index * 10 + static_cast<std::size_t>(c - '0');
        }
        if (IsIndex && index < args.size()) {
          text += args[index];
          // The loop's own increment then steps past the brace; inserted text is never scanned for
          // placeholders.
          i = close;
          continue;
        }
      }
    }
    text += pattern[i];
  }
  return text;
}

std::string GText::LocalText(std::string_view key, const std::vector<std::string>& args) {
  return Format(platform::Engine::Current().localization().Get(key), args);
}

std::string GText::Grouped(long long value) {
  return platform::Label::GroupDigits(value);
}
