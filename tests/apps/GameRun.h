#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "apps/GameSetup.h"
#include "platform/HeadlessBackend.h"
#include "support/SavedRunOptions.h"
#include "worldmap/PSceneIntro.h"

// One run of the game on a save folder: the content registered, the stored state read and the
// world map started, as the executables do.
class GameRun {
 public:
  explicit GameRun(const std::filesystem::path& saveDir)
      : m_engine(std::make_unique<platform::Engine>(testing_support::SavedRunOptions(saveDir, 7))),
        m_backend(*m_engine) {
    GameSetup::RegisterContent(*m_engine);
    PSceneIntro::LoadStoredState();
    GameSetup::StartScene(*m_engine, GameSetup::kFirstScene);
  }

  platform::Engine& engine() { return *m_engine; }
  platform::HeadlessBackend& backend() { return m_backend; }
  const std::string& scene() const { return m_engine->scenes().activeScene(); }

 private:
  std::unique_ptr<platform::Engine> m_engine;
  platform::HeadlessBackend m_backend;
};
