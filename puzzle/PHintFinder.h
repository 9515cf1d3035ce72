#pragma once

#include <vector>

#include "puzzle/PBoardTypes.h"

class PBlockManager;
class PBlockSlot;

// The swaps still possible on the board: three-cell patterns that one swap turns into a line,
// and, failing those, special pets that can be swapped into a combination.
class PHintFinder {
 public:
  using Hint = PSlotList;

  explicit PHintFinder(const PBlockManager& board) : m_board(board) {}

  // Every hint, in row order; empty when no swap is possible.
  const std::vector<Hint>& SearchHint();
  const std::vector<Hint>& listHint() const { return m_listHint; }

 private:
  void SearchPattern(int x, int y, int dx, int dy);
  void SearchSpecial(PBlockSlot& slot);

  const PBlockManager& m_board;
  std::vector<Hint> m_listHint;
};
