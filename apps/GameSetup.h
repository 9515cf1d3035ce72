#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/Engine.h"

// What both executables do before the first frame.
class GameSetup {
 public:
  // The scene the game starts in until there is a start-up scene.
  static constexpr std::string_view kFirstScene = "Map";

  // Layers the game's settings (the shipped file in the resources folder, the player's file in the
  // user's config folder, then the file given on the command line), checks the preference key and
  // chooses the save folder. None, after a debug-log line, when the game cannot start.
  static std::optional<platform::EngineOptions> Prepare(const std::filesystem::path& resources,
                                                        const std::filesystem::path& settingsFile,
                                                        const std::filesystem::path& saveDir,
                                                        std::optional<std::uint32_t> seed);

  // Registers the game's scenes and object templates with the engine, hooks the world map's popup
  // registry into the back key and the sound setting, and starts the save cycle (PStorage) with
  // every persistent manager joined, so that it runs on every fixed step of every scene.
  static void RegisterContent(platform::Engine& engine);

  // Reads the stored state of the player (every persistent manager, PStorage::Load). Then, as the
  // start-up does once the state is read, starts the rewarded-video wrapper, so that the game's
  // first request finds the ad service set up.
  static void LoadStoredState();
  // Builds the scene at once, before the first frame.
  static void StartScene(platform::Engine& engine, std::string_view scene);

 private:
  static void InstallSaveCycle();
  static void LoadSettingsFiles(const std::filesystem::path& resources,
                                const std::filesystem::path& commandLineFile);
};
