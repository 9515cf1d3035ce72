/*
 * Alternates a gravity update with a frame step until an update starts nothing and no item is
 * still moving.
 */
#include "puzzle/PBoardSettle.h"

#include "puzzle/PBlockManager.h"

int PBoardSettle::Run(PBlockManager& board, const std::function<void()>& stepFrame, int maxFrames,
                      PSlotList& listCheck) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    // Tested before stepping, so a board already at rest returns 0.
    if (!board.UpdateSlotMovingItem(listCheck) && board.IsEndMovingItem()) {
      return frame;
    }
    stepFrame();
  }
  return -1;
}
