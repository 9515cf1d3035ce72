#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/PItemManager.h"
#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "framework/GameSettings.h"
#include "meta/PMailBoxManager.h"
#include "platform/HeadlessBackend.h"
#include "support/SavedRunOptions.h"
#include "support/TempDir.h"

// Runs of the game, one after the other, on the real preference store of one save folder: the
// profile, the inventory and the mail box in the save cycle, each run starting from what the
// runs before it stored.
class MailRunFixture : public ::testing::Test {
 protected:
  MailRunFixture() {
    GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF");
    PStorage::Join(PStorage::User, PStorage::SavedMember<PUserManager>());
    PStorage::Join(PStorage::Item, PStorage::SavedMember<PItemManager>());
    PStorage::Join(PStorage::MailBox, PStorage::SavedMember<PMailBoxManager>());
  }
  void SetUp() override { Restart(); }
  void TearDown() override { m_run.reset(); }

  // A new run that has read the stored state; the run before it stored what it changed as a
  // quit does.
  void Restart() {
    if (m_run) {
      m_run->engine.Quit();
    }
    m_run.reset();
    m_run = std::make_unique<testing_support::SavedRun>(m_saves.path(), 5);
    PStorage::Inst().Load();
  }
  // One fixed step of the save cycle.
  void Step() { m_run->backend.StepFixed(); }

  platform::Engine& engine() { return m_run->engine; }
  platform::HeadlessBackend& backend() { return m_run->backend; }
  PMailBoxManager& box() { return PMailBoxManager::Inst(); }
  PUserManager& profile() { return PUserManager::Inst(); }
  PItemManager& items() { return PItemManager::Inst(); }

 private:
  testing_support::TempDir m_saves;
  std::unique_ptr<testing_support::SavedRun> m_run;
};
