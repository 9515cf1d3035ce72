#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/Engine.h"

// What both executables do before the first frame.
class GameSetup {
 public:
  // Layers the game's settings (the shipped file in the resources folder, the player's file in the
  // user's config folder, then the file given on the command line), checks the preference key and
  // chooses the save folder. None, after a debug-log line, when the game cannot start.
  static std::optional<platform::EngineOptions> Prepare(const std::filesystem::path& resources,
                                                        const std::filesystem::path& settingsFile,
                                                        const std::filesystem::path& saveDir,
                                                        std::optional<std::uint32_t> seed);

  // Registers the game's scenes and object templates with the engine, and hooks the world map's
  // popup registry into the back key and the sound setting.
  static void RegisterContent(platform::Engine& engine);

 private:
  static void LoadSettingsFiles(const std::filesystem::path& resources,
                                const std::filesystem::path& commandLineFile);
};
