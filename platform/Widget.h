#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

namespace platform {

// What labels and sprites share: a tint and a size in UI units, centred on the object. Widgets hold
// state only; the backends draw them.
class Widget : public Component {
 public:
  Color color;
  float width = 100;
  float height = 100;

  float alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  void DumpState(nlohmann::json& out) const override;
};

}  // namespace platform
