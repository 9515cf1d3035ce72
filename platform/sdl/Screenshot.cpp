/*
 * Copies a renderer's current output into a surface, writes that as a PNG, and finds an unused
 * numbered name for such files. Save belongs before SDL_RenderPresent, after which SDL promises
 * nothing about the pixels.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL_image.h>

#include <cstdio>
#include <system_error>

#include "platform/DebugLog.h"

namespace platform {

bool Screenshot::Save(SDL_Renderer* renderer, const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // The chain stops at the first step that fails, so the surface's pixels are not touched when it
  // is null; SDL_FreeSurface below accepts null.
  bool saved = surface != nullptr &&
               SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                    surface->pitch) == 0 &&
               IMG_SavePNG(surface, file.c_str()) == 0;
  if (!saved) {
    DebugLog::Error("Screenshot " + file.string() + " not written: " + SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return saved;
}

std::filesystem::path Screenshot::NextNumbered(const std::filesystem::path& folder) {
  // With an error code nothing throws here. A failed lookup counts as a free name, so a folder
  // that cannot be made shows up when the file is saved.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (int number = 1;; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "mossbury-%04d.png", number);
    std::filesystem::path file = folder / name;
    if (!std::filesystem::exists(file, error)) {
      return file;
    }
  }
}

}  // namespace platform
