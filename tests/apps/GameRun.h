#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "apps/GameSetup.h"
#include "worldmap/PSceneIntro.h"
#include "platform/HeadlessBackend.h"

// One run of the game on a save folder: the content registered, the stored state read and the
// world map started, as the executables do.
class GameRun {
 public:
  explicit GameRun(const std::filesystem::path& saveDir)
      : m_engine(std::make_unique<platform::Engine>(Options(saveDir))), m_backend(*m_engine) {
    GameSetup::RegisterContent(*m_engine);
    PSceneIntro::LoadStoredState();
    GameSetup::StartScene(*m_engine, GameSetup::kFirstScene);
  }

  platform::Engine& engine() { return *m_engine; }
  platform::HeadlessBackend& backend() { return m_backend; }
  const std::string& scene() const { return m_engine->scenes().activeScene(); }

 private:
  static platform::EngineOptions Options(const std::filesystem::path& saveDir) {
    platform::EngineOptions options;
    options.resources = MOSSBURY_RESOURCES_DIR;
    options.clock = platform::DeviceClock::Virtual(platform::DateTime::FromFields(2026, 1, 1, 9));
    options.seed = 7;
    options.deviceLanguage = "English";
    options.saveDir = saveDir;
    return options;
  }

  std::unique_ptr<platform::Engine> m_engine;
  platform::HeadlessBackend m_backend;
};
