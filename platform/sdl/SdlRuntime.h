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
};

}  // namespace platform
