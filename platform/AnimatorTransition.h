#pragma once

#include <string>

namespace platform {

// A move between animator states: taken when its condition holds while the animator is in `from`
// (empty: in any state). A trigger condition uses the trigger up, and from any state it restarts
// `to` when the animator is already there; a boolean or integer condition holds while the
// parameter equals `value` (a boolean as 0 or 1), and from any state it is not taken while the
// animator is in `to`. For `duration` seconds after the move the animator reports itself in
// transition.
struct AnimatorTransition {
  enum class Condition { Trigger, Bool, Int };

  std::string from;
  std::string to;
  Condition condition = Condition::Trigger;
  std::string parameter;
  int value = 1;
  float duration = 0;
};

}  // namespace platform
