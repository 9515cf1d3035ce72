#pragma once

#include <vector>

#include "platform/Object.h"

class PBlockManager;
class PBlockItem;
class PBlockSlot;

// Shuffles the movable pets of a board that has no move left; obstacles, zombies and fixed
// objects stay, and grills stay on their cells.
class PBoardShuffler {
 public:
  explicit PBoardShuffler(PBlockManager& board) : m_board(board) {}

  // Enough plain pets on the board for a shuffle to help.
  bool IsEnableResetAllItem() const;
  void ResetAllItem();

  // Whether a shuffle moves the block.
  static bool IsCandidate(const PBlockItem& block);

 private:
  PBlockManager& m_board;
  std::vector<platform::Ref<PBlockItem>> m_listResetAllItem;
};
