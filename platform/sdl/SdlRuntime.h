#pragma once

#include <SDL.h>

namespace platform {

// SDL, its font and its image library, started for as long as this lives. Video is started only
// when asked for: offscreen drawing into an image needs none. Throws std::runtime_error when SDL
// cannot start.
class SdlRuntime {
 public:
  explicit SdlRuntime(Uint32 subsystems);
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;
  ~SdlRuntime();

  // Whether the environment names a display for windows: DISPLAY or WAYLAND_DISPLAY is set, or
  // SDL_VIDEODRIVER chooses a video driver. Without one SDL would fall back to drawing nowhere.
  static bool DisplayNamed();
  // Whether the video driver started shows windows to anyone: not SDL's offscreen or dummy driver,
  // nor no driver at all.
  static bool VideoShowsWindows();
};

}  // namespace platform
