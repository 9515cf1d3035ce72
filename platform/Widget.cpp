/*
 * Writes a widget's alpha to the state dump unless it is 1.
 */
#include "platform/Widget.h"

#include <nlohmann/json.hpp>

namespace platform {

void Widget::DumpState(nlohmann::json& out) const {
  if (color.a != 1) {
    out["alpha"] = color.a;
  }
}

}  // namespace platform
