#pragma once

#include "platform/Component.h"

namespace platform {

// The drawing depth of an object and everything below it that has no depth of its own: higher
// depths are drawn over lower ones and take touches first.
class PanelDepth : public Component {
 public:
  explicit PanelDepth(int depth = 0) : depth(depth) {}

  int depth;

  // The depth that applies to an object: its own or its nearest parent's, else 0.
  static int Of(const GameObject& object);
};

}  // namespace platform
