#pragma once

#include "framework/PUIPopup.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "worldmap/PWorldMapUIManager.h"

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
