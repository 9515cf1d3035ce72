#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "apps/OptionParser.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"

// What both executables do before the first frame.
class GameSetup {
 public:
  // The scene the game starts in: the start-up, which reads the stored state, loads the tables and
  // goes on to the world map.
  static constexpr std::string_view kStartScene = "Intro";
  // The world map, where the start-up hands over.
  static constexpr std::string_view kFirstScene = "Map";
  // The most frames a headless start-up may take before a run gives up waiting for it: a minute of
  // frames (it takes about forty, and waits for the network between frames).
  static constexpr int kStartUpMaxFrames = 60 * 60;

  // Layers the game's settings (the shipped file in the resources folder, the player's file in the
  // user's config folder, then the file given on the command line), checks the preference key and
  // chooses the save folder and the device's language. None, after a debug-log line, when the game
  // cannot start.
  static std::optional<platform::EngineOptions> Prepare(const std::filesystem::path& resources,
                                                        const std::filesystem::path& settingsFile,
                                                        const std::filesystem::path& saveDir,
                                                        std::optional<std::uint32_t> seed,
                                                        const DeviceOptions& device = {});
  // The network as the command line sets it; when it does not, the device's own (the host of the
  // version table's address resolves) where the executable uses it, else none.
  static void UseNetwork(platform::Engine& engine, std::optional<bool> network,
                         bool deviceByDefault);

  // Registers the game's scenes and object templates with the engine, hooks the world map's popup
  // registry into the back key and the sound setting, gives the start-up its reader of the stored
  // state, and starts the save cycle (PStorage) with every persistent manager joined, so that it
  // runs on every fixed step of every scene.
  static void RegisterContent(platform::Engine& engine);

  // Builds the scene at once, before the first frame.
  static void StartScene(platform::Engine& engine, std::string_view scene);
  // Starts the game in the scene: the start-up reads the stored state itself, any other scene has
  // it read first.
  static void StartGame(platform::Engine& engine, std::string_view scene);
  // Runs frames until the start-up has handed over to the next scene (and no load is pending), or
  // waits for the player (the update notice shows), or the game quits; between frames it waits
  // for the version table's download, so that the frames a start-up takes do not depend on the
  // network's speed. False when it still had not after kStartUpMaxFrames.
  static bool RunStartUp(platform::HeadlessBackend& backend);
  // One frame of it: the wait for a running download, then the frame.
  static void StepStartUpFrame(platform::HeadlessBackend& backend);
  // Once the start-up reaches the world map, the stage's level is played instead (the map stays
  // for one frame).
  static void OpenStageAfterStartUp(platform::Engine& engine, int nStageID);

 private:
  static void InstallSaveCycle();
  static void LoadSettingsFiles(const std::filesystem::path& resources,
                                const std::filesystem::path& commandLineFile);
  static bool StartUpDone(platform::Engine& engine);
};
