/*
 * Keeps a bar's fill within 0..1 and writes that clamped value to the state dump.
 */
#include "platform/ProgressBar.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

void ProgressBar::SetValue(float value) {
  m_value = std::clamp(value, 0.0f, 1.0f);
}

void ProgressBar::DumpState(nlohmann::json& out) const {
  out["value"] = m_value;
}

}  // namespace platform
