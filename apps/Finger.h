#pragma once

#include "platform/Vector.h"

namespace platform {
class HeadlessBackend;
}

// A player's finger on the headless screen: a gesture is queued as touches and delivered in one
// frame, to whatever lies top-most at its point.
class Finger {
 public:
  // A tap: press, release and click at the point.
  static void Tap(platform::HeadlessBackend& backend, platform::Vec2 point);
};
