#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/OptionParser.h"

#include "platform/DateTime.h"

// The command line of the headless runner.
struct HeadlessOptions {
  std::filesystem::path resources;
  std::filesystem::path saveDir;
  std::filesystem::path settingsFile;
  std::optional<std::uint32_t> seed;
  std::optional<platform::DateTime> clock;
  double frameTime = 1.0 / 60.0;
  std::string scene;
  std::string script = "-";
  std::string autoplay;              // a stage id or a level file to play through
  std::optional<int> autoplayMoves;  // its move limit, when not the level's own
  DeviceOptions device;
  bool help = false;
  bool version = false;

  // Returns the options, or an error text for a bad command line.
  static std::optional<HeadlessOptions> Parse(const std::vector<std::string>& args,
                                              std::string& error);
  // What is wrong with the paths given (the resources folder, the settings and script files), in
  // one line; empty when nothing is.
  std::string PathProblem() const;
  static std::string Usage();
};
