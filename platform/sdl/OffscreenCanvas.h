#pragma once

#include <SDL.h>

namespace platform {

// An image in memory with a software renderer drawing into it: frames drawn without a window or a
// display, for screenshots and tests. Throws std::runtime_error when it cannot be made.
class OffscreenCanvas {
 public:
  OffscreenCanvas(int width, int height);
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;
  ~OffscreenCanvas();

  SDL_Renderer* renderer() const { return m_renderer; }
  // The colour of a pixel as 0xRRGGBB.
  Uint32 PixelAt(int x, int y) const;

 private:
  SDL_Surface* m_surface = nullptr;
  SDL_Renderer* m_renderer = nullptr;
};

}  // namespace platform
