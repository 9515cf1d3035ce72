#pragma once

#include "platform/Component.h"

namespace platform {

// A bar filled to its value, 0..1 (values outside are clamped).
class ProgressBar : public Component {
 public:
  float value() const { return m_value; }
  void SetValue(float value);

  // The object stands at the bar's left end (marks along the bar are placed from there), not at
  // its centre.
  bool leftAligned = false;

  void DumpState(nlohmann::json& out) const override;

 private:
  float m_value = 0;
};

}  // namespace platform
