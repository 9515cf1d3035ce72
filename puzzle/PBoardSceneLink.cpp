/*
 * Clears the board's scene handles on destruction, provided a board manager exists.
 */
#include "puzzle/PBoardSceneLink.h"

#include "puzzle/PBlockManager.h"

void PBoardSceneLink::OnDestroy() {
  if (PBlockManager::IsValid()) {
    PBlockManager::Inst().ClearSceneHandles();
  }
}
