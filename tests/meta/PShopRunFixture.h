#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "data/PItemManager.h"
#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "framework/GameSettings.h"
#include "meta/PShopManager.h"
#include "platform/HeadlessBackend.h"
#include "platform/ScriptedPurchases.h"
#include "support/SavedRunOptions.h"
#include "support/TempDir.h"

// Runs of the game, one after the other, on the real preference store of one save folder, with
// the profile, the inventory and the shop in the save cycle and the scripted store of each run.
class PShopRunFixture : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kSeed = 5;

  PShopRunFixture() {
    GameSettings().Set("aes_key", "0123456789abcdef0123456789ABCDEF");
    PStorage::Join(PStorage::User, PStorage::SavedMember<PUserManager>());
    PStorage::Join(PStorage::Item, PStorage::SavedMember<PItemManager>());
    PStorage::Join(PStorage::Shop, PStorage::SavedMember<PShopManager>());
  }
  void SetUp() override { Restart(); }
  void TearDown() override { m_run.reset(); }

  // A new run that has read what the run before it stored: it quit as the player quits, or it was
  // killed and stored only what it had flushed.
  void Restart(bool quit = true) {
    if (m_run && quit) {
      m_run->engine.Quit();
    }
    m_run.reset();
    m_run = std::make_unique<testing_support::SavedRun>(m_saves.path(), kSeed);
    PStorage::Inst().Load();
  }
  void Frames(int count) { m_run->backend.StepFrames(count); }
  // One fixed step: the save cycle runs.
  void Step() { m_run->backend.StepFixed(); }

  platform::Engine& engine() { return m_run->engine; }
  platform::World& world() { return m_run->engine.world(); }
  platform::ScriptedPurchases& store() { return engine().services().scriptedPurchases(); }
  PShopManager& shop() { return PShopManager::Inst(); }
  PUserManager& profile() { return PUserManager::Inst(); }
  PItemManager& items() { return PItemManager::Inst(); }
  // The counts of the six boosters.
  std::array<int, 6> Counts() {
    std::array<int, 6> counts{};
    for (int type = 0; type < 6; ++type) {
      counts[static_cast<std::size_t>(type)] = items().GetAmount(type);
    }
    return counts;
  }
  // The stored expiry of the VIP row, as a date-time text.
  std::string Expiry(int seq) {
    return shop().listVipStatus().at(static_cast<std::size_t>(seq)).expireDate();
  }
  std::string DaysFromNow(double days) {
    return engine().clock().Now().AddSeconds(days * 86400).ToInvariantString();
  }

 private:
  testing_support::TempDir m_saves;
  std::unique_ptr<testing_support::SavedRun> m_run;
};
