#include "worldmap/PUIWorldMapLoading.h"

#include <string>

#include "data/PUserManager.h"
#include "worldmap/PWorldMapArea.h"
#include "worldmap/PWorldMapManager.h"

void PUIWorldMapLoading::ChangeMap(int id) {
  if (IsShowing()) {
    return;
  }
  if (!PWorldMapManager::Inst().GetWorldOpen(std::to_string(id)) &&
      !PUserManager::Inst().IsFirstPlay()) {
    return;
  }
  PWorldMapArea::CleanWorldMap();
  PWorldMapArea::PlaceWorld(id);
  Show();
  StartRoutine(Switch(id));
}

platform::Routine PUIWorldMapLoading::Switch(int id) {
  PWorldMapManager& progress = PWorldMapManager::Inst();
  // The current world changes only here, when the switch really happens.
  progress.worldMapID(id);
  // The overlay is showing, so this initialisation asks for no second switch.
  progress.Init();
  co_await platform::NextFrame{};
  Hide();
}
