/*
 * Runs the click handlers from a copy of the list, so one added during a click first runs on the
 * next click and one removed still runs.
 */
#include "platform/Button.h"

#include <nlohmann/json.hpp>

namespace platform {

void Button::SetOnClick(Handler handler) {
  m_onClick.clear();
  m_onClick.push_back(std::move(handler));
}

void Button::OnClick() {
  if (!isEnabled) {
    return;
  }
  const std::vector<Handler> handlers = m_onClick;  // a handler may change the list
  for (const Handler& handler : handlers) {
    handler();
  }
}

void Button::DumpState(nlohmann::json& out) const {
  if (!isEnabled) {
    out["isEnabled"] = false;
  }
}

}  // namespace platform
