#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

namespace platform {

// Pins its object to a side or corner of the screen, at an offset in UI units; the backend places
// it there for the screen it draws on (safe area included).
class Anchor : public Component {
 public:
  enum class Side { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

  explicit Anchor(Side side = Side::Center, Vec2 offset = {}) : side(side), offset(offset) {}

  Side side;
  Vec2 offset;
};

}  // namespace platform
