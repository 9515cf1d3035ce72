/*
 * Stores the pet world before starting the stage, so the snapshot holds its state from before
 * play.
 */
#include "worldmap/PHudPlay.h"

#include "worldmap/PWorldMapManager.h"

void PHudPlay::OnClick() {
  PWorldMapManager& progress = PWorldMapManager::Inst();
  progress.PetWorldSnapshot();
  progress.OnStartLv();
}
