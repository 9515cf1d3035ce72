#pragma once

#include "platform/DesignScreen.h"

namespace platform {

// The device screen in UI units of the design screen, with its safe area: the part that no notch,
// rounded corner or system bar covers. y counts up from the screen's bottom edge. Until a backend
// tells otherwise the whole screen is safe.
struct Screen {
  struct Rect {
    float xMin = 0;
    float yMin = 0;
    float xMax = DesignScreen::kSize.x;
    float yMax = DesignScreen::kSize.y;
  };

  float width = DesignScreen::kSize.x;
  float height = DesignScreen::kSize.y;
  Rect safeArea;
};

}  // namespace platform
