#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

namespace platform {

// The rectangle, in the object's own space, outside which nothing of the object and of what lies
// below it is drawn: a board shows the pieces that drop in from above only once they are on it.
// A clip inside another shows only where both overlap.
class ClipArea : public Component {
 public:
  explicit ClipArea(Vec2 size = {100, 100}, Vec2 center = {}) : size(size), center(center) {}

  Vec2 size;
  Vec2 center;
};

}  // namespace platform
