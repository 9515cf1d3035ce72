#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "data/PCsvManager.h"
#include "data/PItemManager.h"
#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "framework/GameSettings.h"
#include "meta/PLabManager.h"
#include "meta/PMailBoxManager.h"
#include "platform/DeviceClock.h"
#include "platform/HeadlessBackend.h"
#include "support/TempDir.h"
#include "worldmap/PWorldMapManager.h"

// Runs of the game, one after the other, on the real preference store of one save folder, with
// the profile, the progress store, the inventory, the laboratory and the mail box in the save
// cycle. Each run starts from what the runs before it stored, on a device clock of the test's
// choosing and a seed of its own.
class PLabRunFixture : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kSeed = 5;

  PLabRunFixture() {
    GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF");
    PStorage::Join(PStorage::User, PStorage::SavedMember<PUserManager>());
    PStorage::Join(PStorage::WorldMap, PStorage::SavedMember<PWorldMapManager>());
    PStorage::Join(PStorage::Item, PStorage::SavedMember<PItemManager>());
    PStorage::Join(PStorage::Lab, PStorage::SavedMember<PLabManager>());
    PStorage::Join(PStorage::MailBox, PStorage::SavedMember<PMailBoxManager>());
  }
  void SetUp() override { Restart(Start()); }
  void TearDown() override { m_run.reset(); }

  static platform::DateTime Start() { return platform::DateTime::FromFields(2026, 1, 1, 9); }

  // A new run at the clock time that has read the stored state; the run before it stored what it
  // changed as a quit does.
  void Restart(platform::DateTime now, std::uint32_t seed = kSeed) {
    if (m_run) {
      m_run->engine.Quit();
    }
    m_run.reset();
    m_run = std::make_unique<Run>(m_saves.path(), now, seed);
    PStorage::Inst().Load();
  }
  // One fixed step: the draws, then the save cycle.
  void Step() { m_run->backend.StepFixed(); }
  // The player level becomes the stage id: the furthest stage is the one before it.
  void PlayerLevel(int level) {
    progress().nowStageIndex(level - 1);
    progress()._Init();
  }

  platform::Engine& engine() { return m_run->engine; }
  platform::DeviceClock& clock() { return m_run->engine.clock(); }
  PLabManager& lab() { return PLabManager::Inst(); }
  PMailBoxManager& box() { return PMailBoxManager::Inst(); }
  PUserManager& profile() { return PUserManager::Inst(); }
  PWorldMapManager& progress() { return PWorldMapManager::Inst(); }
  static PLab& TableRow(int n) {
    return PCsvManager::Inst().csvLab().list.at(static_cast<std::size_t>(n));
  }
  PLabStatus::E_TYPE State(int n) { return lab().Get(n)->type(); }

 private:
  struct Run {
    Run(const std::filesystem::path& saveDir, platform::DateTime now, std::uint32_t seed)
        : engine(Options(saveDir, now, seed)), backend(engine) {}
    static platform::EngineOptions Options(const std::filesystem::path& saveDir,
                                           platform::DateTime now, std::uint32_t seed) {
      platform::EngineOptions options;
      options.resources = MOSSBURY_RESOURCES_DIR;
      options.clock = platform::DeviceClock::Virtual(now);
      options.seed = seed;
      options.deviceLanguage = "English";
      options.saveDir = saveDir;
      return options;
    }
    platform::Engine engine;
    platform::HeadlessBackend backend;
  };

  testing_support::TempDir m_saves;
  std::unique_ptr<Run> m_run;
};
