#pragma once

#include <functional>

#include "puzzle/PBoardTypes.h"

class PBlockManager;

// Runs the board's gravity once per frame until nothing moves any more, as the level's fall
// state does; the cells that changed are collected for the check that follows.
struct PBoardSettle {
  // Frames run, or -1 when the board still moved after maxFrames frames.
  static int Run(PBlockManager& board, const std::function<void()>& stepFrame, int maxFrames,
                 PSlotList& listCheck);
};
