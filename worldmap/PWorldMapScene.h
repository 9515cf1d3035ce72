#pragma once

#include "platform/Engine.h"

// What the map scene does for the progress store: its world loading overlay switches the shown
// pet world, and its popup registry shows the notice that the last fixed stage is behind the
// player. Only the "Map" scene has one; elsewhere there is none, and none is made on demand.
class PWorldMapScene {
 public:
  virtual ~PWorldMapScene() = default;

  // Whether the overlay is in the middle of a switch (it refuses another one meanwhile).
  virtual bool IsChangingMap() const = 0;
  // Switches the shown pet world to the world; the overlay refuses worlds that are not open.
  virtual void ChangeMap(int worldID) = 0;
  virtual void ShowLevelMaxClear() = 0;

  // The running scene's, or none.
  static PWorldMapScene* Find() {
    return platform::Engine::Current().world().FindComponent<PWorldMapScene>();
  }
};
