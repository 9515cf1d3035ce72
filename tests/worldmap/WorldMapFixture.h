#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/StoredStateFixture.h"
#include "platform/Label.h"
#include "worldmap/PBattleWorldTemplates.h"
#include "worldmap/PState.h"
#include "worldmap/PWorldMapArea.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldSettingManager.h"
#include "worldmap/ZombieState.h"

class WorldMapFixture : public StoredStateFixture {
 protected:
  PWorldMapManager& progress() { return PWorldMapManager::Inst(); }

  // A fresh install's progress: loaded from the empty store.
  PWorldMapManager& FreshProgress() {
    progress().Load(false);
    return progress();
  }

  // The play button's caption in the map HUD.
  platform::Label& AddPlayButtonCaption() {
    platform::GameObject* parent = nullptr;
    for (const char* name : {"Panel (HUD)", "HUD", "Bottom", "World Info", "Button(LV Start)"}) {
      parent = &world().Create(name, parent);
    }
    return world().Create("Label (CurrentLv)", parent).AddComponent<platform::Label>();
  }

  // The pet world's template placed in the world area as the map's switch places it, with the
  // frames it takes to place its pets and its stored zombies.
  PWorldSettingManager& PlaceLiveWorld(int worldID) {
    RegisterBattleWorldTemplates(engine().templates());
    if (world().Find(PWorldMapArea::kObjectName) == nullptr) {
      world().Create(PWorldMapArea::kObjectName);
    }
    PWorldMapArea::PlaceWorld(worldID);
    Frames(2);
    PWorldSettingManager* live = PWorldSettingManager::Find();
    while (live != nullptr && !live->ZombiesPlaced()) {
      Frames(1);
    }
    return *live;
  }
};
