#pragma once

#include <string>
#include <vector>

#include "apps/GameSetup.h"
#include "data/PStorage.h"
#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "framework/GCryptPlayerPrefs.h"
#include "platform/Button.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PState.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"
#include "worldmap/PWorldSettingManager.h"
#include "worldmap/PetListStatus.h"
#include "worldmap/ZombieState.h"

// The map scene of a returning player, run frame by frame with the real progress store, profile
// and tables, and the pet world it shows.
class PetWorldFixture : public StoredStateFixture {
 protected:
  static constexpr const char* kNoRespawnYet = "2030-01-01 00:00:00";

  void SetUp() override {
    // The game's content and its save cycle, which writes every change to the device as play
    // goes on.
    GameSetup::RegisterContent(engine());
    PStorage::Inst().Load();
    user().IsFirstPlay(false);
    progress().nowStageIndex(4);
    progress().SetWorldOpen("1", true);
  }

  static PUserManager& user() { return PUserManager::Inst(); }
  static PWorldMapManager& progress() { return PWorldMapManager::Inst(); }

  // Stores a world as a player left it: its live pets and its zombies, with no respawn due.
  void StoreWorld(int worldID, int pets, int zombies) {
    progress().SetWorldOpen(std::to_string(worldID), true);
    progress().SetWorldPetCount(worldID, pets);
    progress().SetWorldZombieCount(worldID, zombies);
    GCryptPlayerPrefs::SetString(PWorldSettingManager::kExpiredTimeKey, kNoRespawnYet);
  }

  // Loads the map on the world and runs the frames until its stored zombies are placed.
  PWorldSettingManager& EnterWorld(int worldID) {
    progress().worldMapID(worldID);
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    engine().scenes().ApplyPendingLoad();
    Frames(2);
    for (int frame = 0; frame < 200 && (Live() == nullptr || !Live()->ZombiesPlaced()); ++frame) {
      Frames(1);
    }
    Frames(1);  // the last actors' first frame
    return *Live();
  }

  static PWorldSettingManager* Live() { return PWorldSettingManager::Find(); }

  static std::vector<std::string> PetIDs() {
    std::vector<std::string> ids;
    for (const auto& pet : Live()->m_PetState) {
      ids.push_back(pet->stPetID);
    }
    return ids;
  }
  static std::vector<std::string> ZombieIDs() {
    std::vector<std::string> ids;
    for (const auto& zombie : Live()->m_ZombieState) {
      ids.push_back(zombie->ZombieID);
    }
    return ids;
  }
  static PState& Pet(std::size_t index) { return *Live()->m_PetState.at(index); }
  static ZombieState& Zombie(std::size_t index) { return *Live()->m_ZombieState.at(index); }

  // Clicks a button as its handlers see it.
  static void Click(const platform::Ref<platform::GameObject>& button) {
    ASSERT_TRUE(button) << "no such button";
    button->GetComponent<platform::Button>()->OnClick();
  }

  // Puts the zombie on the pet: its attack range meets the pet at the next fixed step.
  void Meet(ZombieState& zombie, const PState& pet) {
    zombie.transform().SetPosition(pet.transform().position());
    engine().RunFixedStep();
  }

  // Frames until the condition holds (at most a minute of play); true when it does.
  template <class Condition>
  bool RunUntil(Condition done) {
    for (int frame = 0; frame < 3600; ++frame) {
      if (done()) {
        return true;
      }
      Frames(1);
    }
    return done();
  }
};
