#pragma once

#include "meta/ui/PUIBattleZoneNode.h"

// A lost battle on the timeline: its message and the button that dismisses it.
class PUIBattleZoneDefeat : public PUIBattleZoneNode {
 public:
  static constexpr const char* kTemplate = "Prefabs/Popup/WorldMap/BattleZone Timeline (Defeat)";

  PUIBattleZoneDefeat();

  // Removes the result; a second press before the timeline is rebuilt does nothing.
  void OnConfirm();
};
