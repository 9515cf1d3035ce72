/*
 * Keeps the fill amount within 0 to 1 and writes it to the state dump only for a filled sprite.
 */
#include "platform/Sprite.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

void Sprite::SetFillAmount(float amount) {
  m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Sprite::DumpState(nlohmann::json& out) const {
  Widget::DumpState(out);
  out["sprite"] = spriteName;
  if (type == Type::Filled) {
    out["fill"] = m_fillAmount;
  }
}

}  // namespace platform
