#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Widget.h"

namespace platform {

// A line or block of text: either set directly or looked up by localisation key in the current
// language. A keyed label looks its text up again each time it is shown, so a language change
// reaches it at its next showing.
class Label : public Widget {
 public:
  enum class Alignment { Left, Center, Right };

  int fontSize = 24;
  Alignment alignment = Alignment::Center;
  // Numbers set with SetNumber are written with thousands separators ("12,345").
  bool digitGrouping = false;

  const std::string& text() const { return m_text; }
  const std::string& key() const { return m_key; }

  void SetText(std::string text);
  void SetKey(std::string key);
  void SetNumber(std::int64_t value);

  static std::string GroupDigits(std::int64_t value);

  void DumpState(nlohmann::json& out) const override;

 protected:
  void OnEnable() override;

 private:
  void Localize();

  std::string m_text;
  std::string m_key;
};

}  // namespace platform
