#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/OptionParser.h"

// The command line of the game executable.
struct GameOptions {
  std::filesystem::path resources;
  std::filesystem::path saveDir;
  std::filesystem::path settingsFile;
  std::optional<std::uint32_t> seed;
  std::optional<int> stage;  // none: start on the world map
  // Screenshot mode: draw offscreen, run the script and then the frames, write the last frame.
  std::filesystem::path screenshot;
  std::optional<int> frames;
  std::filesystem::path script;
  DeviceOptions device;
  bool help = false;
  bool version = false;

  // Returns the options, or an error text for a bad command line.
  static std::optional<GameOptions> Parse(const std::vector<std::string>& args, std::string& error);
  // What is wrong with the paths given (the resources folder, the settings and script files), in
  // one line; empty when nothing is.
  std::string PathProblem() const;
  static std::string Usage();
};
