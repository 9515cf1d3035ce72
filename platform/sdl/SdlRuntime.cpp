/*
 * Starts SDL, then its font and image libraries, and shuts them down in reverse. DisplayNamed
 * reads only the environment, so it can be asked before SDL is started; VideoShowsWindows needs
 * video running and is false without it.
 */
#include "platform/sdl/SdlRuntime.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

SdlRuntime::SdlRuntime(Uint32 subsystems) {
  if (SDL_Init(subsystems | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("SDL does not start: ") + SDL_GetError());
  }
  // IMG_Init returns the formats it started, hence the test of the PNG bit. A constructor that
  // throws gets no destructor call, so SDL is shut down here, after its error text is copied.
  if (TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    const std::string error = SDL_GetError();
    TTF_Quit();
    SDL_Quit();
    throw std::runtime_error("SDL's font or image library does not start: " + error);
  }
}

SdlRuntime::~SdlRuntime() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

bool SdlRuntime::DisplayNamed() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      return true;
    }
  }
  return false;
}

bool SdlRuntime::VideoShowsWindows() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) {
    return false;
  }
  const std::string_view name = driver;
  return name != "offscreen" && name != "dummy";
}

}  // namespace platform
