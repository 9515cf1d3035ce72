#pragma once

#include <SDL.h>

namespace testing_support {

// A left-button mouse event (a press, a release or a motion) at a window pixel.
inline SDL_Event MouseEvent(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

}  // namespace testing_support
