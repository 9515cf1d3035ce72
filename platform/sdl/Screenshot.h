#pragma once

#include <SDL.h>

#include <filesystem>

namespace platform {

// Writes what a renderer has drawn as a PNG image.
class Screenshot {
 public:
  // Reads the renderer's pixels into the file; false, with a debug-log line, when it fails.
  static bool Save(SDL_Renderer* renderer, const std::filesystem::path& file);
  // The first free "mossbury-NNNN.png" in the folder (made when missing): numbers go up from 0001.
  static std::filesystem::path NextNumbered(const std::filesystem::path& folder);
};

}  // namespace platform
