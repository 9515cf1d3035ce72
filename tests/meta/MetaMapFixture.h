#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/PUserManager.h"
#include "data/StoredStateFixture.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "worldmap/GameMap.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

// The map of a returning player in world 1 with the game's templates, on the real stored state.
// Each test loads the managers of its feature and enters the map when it is ready.
class MetaMapFixture : public StoredStateFixture {
 protected:
  void SetUp() override { PrepareReturningPlayer(engine()); }
  void TearDown() override {
    PUserManager::SetSfxMuteListener(nullptr);
    StoredStateFixture::TearDown();
  }

  // A new map scene, run for two frames.
  void EnterMap() {
    engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
    engine().scenes().ApplyPendingLoad();
    Frames(2);
  }
  // A new map scene for a player whose stage to play is the level's.
  void EnterMapAt(int level) {
    PWorldMapManager::Inst().nowStageIndex(level - 1);
    EnterMap();
  }
  static void Click(platform::GameObject& under, const std::string& path) {
    platform::GameObject* button = under.Find(path);
    ASSERT_NE(button, nullptr) << path;
    button->GetComponent<platform::Button>()->OnClick();
  }
};
