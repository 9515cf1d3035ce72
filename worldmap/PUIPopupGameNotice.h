#pragma once

#include "platform/Label.h"
#include "platform/Object.h"
#include "worldmap/PUIPopupPageNotice.h"

// The game notice of the map's HUD: what is new in this version, with the fan page and the
// developer's notes a button away. Its title names the game's version each time it is shown.
class PUIPopupGameNotice : public PUIPopupPageNotice {
 public:
  platform::Ref<platform::Label> updateTile;

 protected:
  void OnEnable() override;
};
