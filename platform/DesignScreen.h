#pragma once

#include "platform/Vector.h"

namespace platform {

// The portrait screen the scene is laid out on, in scene units: 720 by 1280 with its centre at
// (0, 0) and y pointing up; the board's 70 units per cell fit nine cells across. Backends scale it
// to their pixels, keeping its aspect.
struct DesignScreen {
  static constexpr Vec2 kSize{720, 1280};
};

}  // namespace platform
