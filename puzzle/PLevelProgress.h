#pragma once

#include <string>

#include "platform/Engine.h"

// What a level asks of the world map: the progress store's stage to play and furthest stage, the
// best grades it records, and the two notices of the map's popup registry that a level opens.
// The progress store implements it; it lives from the start-up load to the end of the process.
// Without one (a board played on its own) no stage is recorded.
class PLevelProgress {
 public:
  virtual ~PLevelProgress() = default;

  // The stage index the level scene plays, and the furthest stage reached.
  virtual int playStageIndex() const = 0;
  virtual void playStageIndex(int value) = 0;
  virtual int nowStageIndex() const = 0;
  virtual void nowStageIndex(int value) = 0;
  // The level name of the strawberry event stage chosen on the map.
  virtual std::string eventStageIndex() const = 0;
  // The stage id of an index, -1 for none.
  virtual int GetStageID(int nStageIndex) const = 0;
  virtual int GetStageClearGrade(int nStageID) const = 0;
  // Keeps the higher of the stored and the new grade.
  virtual void UpdateStageClearGrade(int nStageID, int nGrade) = 0;
  virtual int GetStageClearCount(int nStageID) const = 0;

  // The map's notice that every regular stage is won; its confirmation leads back to the map.
  virtual void ShowAllLevelClear() = 0;

  // The running game's, or none.
  static PLevelProgress* Find() {
    return platform::Engine::Current().world().FindComponent<PLevelProgress>();
  }
  // The stage id of the stage the level scene plays; -1 without a progress store.
  static int PlayedStageID() {
    const PLevelProgress* progress = Find();
    return progress != nullptr ? progress->GetStageID(progress->playStageIndex()) : -1;
  }
};
