#pragma once

#include "platform/Vector.h"

namespace platform {

// An object's own space as seen in the scene: a local point p lands at origin + x * p.x + y * p.y.
struct Placement {
  Vec2 origin;
  Vec2 x;
  Vec2 y;

  Vec2 At(Vec2 local) const { return origin + x * local.x + y * local.y; }
  // The same space moved to a local point.
  Placement MovedTo(Vec2 local) const { return {At(local), x, y}; }
  // This space as a movement of the scene (a map from scene points to scene points) shows it.
  Placement Through(const Placement& movement) const {
    return {movement.At(origin), movement.x * x.x + movement.y * x.y,
            movement.x * y.x + movement.y * y.y};
  }
  // The same space turned a quarter turn counter-clockwise, times the count.
  Placement Turned(int quarterTurns) const {
    Placement turned = *this;
    for (int i = 0; i < (quarterTurns % 4 + 4) % 4; ++i) {
      turned = {turned.origin, turned.y, turned.x * -1};
    }
    return turned;
  }
};

}  // namespace platform
