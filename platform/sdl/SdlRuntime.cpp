#include "platform/sdl/SdlRuntime.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace platform {

SdlRuntime::SdlRuntime(Uint32 subsystems) {
  if (SDL_Init(subsystems | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("SDL does not start: ") + SDL_GetError());
  }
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

}  // namespace platform
