#pragma once

#include <string_view>

#include "data/PQuest.h"
#include "meta/PQuestManager.h"
#include "platform/Engine.h"
#include "platform/GameRandom.h"
#include "worldmap/PWorldMapManager.h"

// The progress the quest manager has counted for a key pair: the counts of the pair's quests of
// the current language's table added up (a quest without a record counts 0).
inline int QuestProgress(std::string_view type, std::string_view subType) {
  const PQuestManager& quests = PQuestManager::Inst();
  int total = 0;
  for (const PQuest& quest : PQuestManager::SetPQuest()) {
    const auto found = quests.dic().find(quest.seq.value());
    if (quest.IsEqual(type, subType) && found != quests.dic().end()) {
      total += found->second.count();
    }
  }
  return total;
}

// The player stands at the stage: the progress store's stages are laid out and the stage is the
// furthest reached, so the player level is its id. The layout's draw of a random level comes from
// a source of its own, so that the play's draws stay as they were.
inline void StandAtStage(int nStageID) {
  platform::RandomSource aside(1);
  platform::SetGameRandom(&aside);
  PWorldMapManager& progress = PWorldMapManager::Inst();
  progress._Init();
  progress.nowStageIndex(nStageID - 1);
  platform::SetGameRandom(&platform::Engine::Current().random());
}
