/*
 * Gives a label its text from a direct string, a number or a localisation key; SetText drops the
 * key, so the Localize call in OnEnable leaves such a text alone.
 */
#include "platform/Label.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"

namespace platform {

void Label::SetText(std::string text) {
  m_key.clear();
  m_text = std::move(text);
}

void Label::SetKey(std::string key) {
  m_key = std::move(key);
  Localize();
}

void Label::SetNumber(std::int64_t value) {
  SetText(digitGrouping ? GroupDigits(value) : std::to_string(value));
}

std::string Label::GroupDigits(std::int64_t value) {
  const std::string digits = std::to_string(value);
  const std::size_t sign = value < 0 ? 1 : 0;
  std::string grouped = digits.substr(0, sign);
  // A comma goes before a digit when the digits from it to the end are a multiple of three:
  // "-12345" has size 6 and gets its comma at i = 3. The test i > sign keeps one from leading the
  // number.
  for (std::size_t i = sign; i < digits.size(); ++i) {
    if (i > sign && (digits.size() - i) % 3 == 0) {
      grouped += ',';
    }
    grouped += digits[i];
  }
  return grouped;
}

void Label::OnEnable() {
  Localize();
}

void Label::Localize() {
  if (!m_key.empty()) {
    m_text = Engine::Current().localization().Get(m_key);
  }
}

void Label::DumpState(nlohmann::json& out) const {
  Widget::DumpState(out);
  out["text"] = m_text;
}

}  // namespace platform
