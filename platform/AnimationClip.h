#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {

// One state of an animator as its template declares it: how long it lasts, whether it loops, the
// named events it fires at given times (as named messages on its object), and, for a clip that
// does not loop, the state that follows when it has run its length (none: it stays on its end).
struct AnimationClip {
  struct Event {
    float time = 0;
    std::string name;
    MessageArg arg;
  };

  std::string state;
  float length = 1;
  bool loop = false;
  std::vector<Event> events;
  std::string next;
};

}  // namespace platform
