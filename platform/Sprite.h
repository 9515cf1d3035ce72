#pragma once

#include <string>

#include "platform/Widget.h"

namespace platform {

// An image from the game's atlas by sprite name. A filled sprite shows only the part given by its
// fill amount (0..1), growing in its fill direction; a simple sprite always shows all of it.
class Sprite : public Widget {
 public:
  enum class Type { Simple, Filled };
  enum class FillDirection { Horizontal, Vertical, Radial360 };

  std::string spriteName;
  Type type = Type::Simple;
  FillDirection fillDirection = FillDirection::Horizontal;
  bool invertFill = false;

  float fillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);

  void DumpState(nlohmann::json& out) const override;

 private:
  float m_fillAmount = 1;
};

}  // namespace platform
