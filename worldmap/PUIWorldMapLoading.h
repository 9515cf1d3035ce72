#pragma once

#include "framework/PUIPopup.h"
#include "platform/Routine.h"

// The overlay shown while the map switches its pet world. A switch removes the shown world, puts
// the new world's template in its place, makes it the current world and initialises the map
// again; the overlay hides one frame later. While it is shown no other switch is accepted, and the
// back key passes it by.
class PUIWorldMapLoading : public PUIPopup {
 public:
  PUIWorldMapLoading() : PUIPopup("") {}

  // Switches to the world; refused when the overlay is showing, and when the world is not open
  // unless this is the player's first launch.
  void ChangeMap(int id);

 private:
  platform::Routine Switch(int id);
};
