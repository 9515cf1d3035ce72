#pragma once

#include "platform/Engine.h"

// The event manager's choice of the level the level scene plays: while its strawberry flag is set,
// the event stage named by the progress store's `eventStageIndex`, else a regular stage. Without an
// event manager no event stage can have been chosen; none is made on demand.
class PStrawberryLevelFlag {
 public:
  virtual ~PStrawberryLevelFlag() = default;

  // Makes the level scene play a regular stage.
  virtual void ClearStrawBerryLevel() = 0;

  // The running event manager's, or none.
  static PStrawberryLevelFlag* Find() {
    return platform::Engine::Current().world().FindComponent<PStrawberryLevelFlag>();
  }
};
