#pragma once

#include <string>

#include "platform/Engine.h"

// What a level reports to the dated events: whether a strawberry event stage is being played, its
// clear, and the counters that a won level raises. The event manager implements it and stores
// each change at once. Without one no event runs, and nothing is counted.
class PLevelEvents {
 public:
  virtual ~PLevelEvents() = default;

  // The level scene plays the event stage named by the progress store's eventStageIndex.
  virtual bool CheckStrawBerryLevel() const = 0;
  // Every strawberry stage of that name becomes cleared (won, reward not taken).
  virtual void ClearStrawberryStage(const std::string& strName) = 0;
  // A level was won; a level was won with three stars for the first time.
  virtual void AddLevelClear() = 0;
  virtual void AddFlower() = 0;

  // The running game's, or none.
  static PLevelEvents* Find() {
    return platform::Engine::Current().world().FindComponent<PLevelEvents>();
  }
};
