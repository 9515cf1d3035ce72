#pragma once

#include "platform/Vector.h"

namespace platform {

// Implemented by components that take touches on their object.
class TouchReceiver {
 public:
  virtual ~TouchReceiver() = default;
  virtual void OnPress(bool /*pressed*/) {}
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnClick() {}
};

}  // namespace platform
