/*
 * Pairs a 32-bit surface with the software renderer that draws into it, and reads finished pixels
 * straight from the surface's memory.
 */
#include "platform/sdl/OffscreenCanvas.h"

#include <stdexcept>
#include <string>

namespace platform {

OffscreenCanvas::OffscreenCanvas(int width, int height) {
  m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  m_renderer = m_surface != nullptr ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
  if (m_renderer == nullptr) {
    // Copied first, because later SDL calls may replace the message.
    const std::string error = SDL_GetError();
    SDL_FreeSurface(m_surface);
    throw std::runtime_error("No offscreen image to draw on: " + error);
  }
}

OffscreenCanvas::~OffscreenCanvas() {
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(m_renderer);
  SDL_FreeSurface(m_surface);
}

Uint32 OffscreenCanvas::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) {
    return 0;
  }
  // Rows are pitch bytes apart, which may exceed width * 4.
  const auto* row = static_cast<const Uint8*>(m_surface->pixels) + y * m_surface->pitch;
  return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
}

}  // namespace platform
