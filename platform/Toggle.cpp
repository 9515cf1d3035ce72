/*
 * Stores the new value before running the handlers, so a handler that reads the switch sees it.
 */
#include "platform/Toggle.h"

#include <nlohmann/json.hpp>

namespace platform {

void Toggle::Set(bool isOn) {
  if (m_isOn == isOn) {
    return;
  }
  m_isOn = isOn;
  // Handlers run from a copy, so one may add another, which first runs at the next change.
  const std::vector<Handler> handlers = m_onChange;
  for (const Handler& handler : handlers) {
    handler(isOn);
  }
}

void Toggle::DumpState(nlohmann::json& out) const {
  out["isOn"] = m_isOn;
}

}  // namespace platform
