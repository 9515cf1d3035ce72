#pragma once

#include "apps/GameSetup.h"
#include "data/PUserManager.h"
#include "framework/PUIPopup.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "worldmap/PSceneWorldMap.h"
#include "worldmap/PWorldMapManager.h"
#include "worldmap/PWorldMapUIManager.h"

// The game's content registered with the engine, and a returning player read from the store, with
// world 1 open.
inline void PrepareReturningPlayer(platform::Engine& engine) {
  GameSetup::RegisterContent(engine);
  PUserManager::Inst().Load(false);
  PWorldMapManager::Inst().Load(false);
  PUserManager::Inst().IsFirstPlay(false);
  PWorldMapManager::Inst().SetWorldOpen("1", true);
}

// The map's start tells a player of what is new (the quests of the player's level, the
// laboratory's recipes, the battle zone's opening), one notice after another; the player closes
// each with the back key. Returns how many were closed.
inline int CloseMapNews(platform::HeadlessBackend& backend) {
  constexpr int kMostNotices = 4;
  PWorldMapUIManager& ui = PWorldMapUIManager::Inst();
  int closed = 0;
  for (; closed < kMostNotices; ++closed) {
    if (!ui.uiPopupQuestNotify()->IsShowing() && !ui.uiPopupNotification()->IsShowing()) {
      break;
    }
    backend.engine().input().QueueBackKey();
    backend.StepFrames(2);  // holds a fixed step, in which the next notice may come
  }
  return closed;
}

// The game's map scene, its first frames run and its news closed.
inline void EnterGameMap(platform::HeadlessBackend& backend) {
  backend.engine().scenes().LoadScene(PSceneWorldMap::kSceneName);
  backend.engine().scenes().ApplyPendingLoad();
  backend.StepFrames(2);
  CloseMapNews(backend);
}
