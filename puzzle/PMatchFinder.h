#pragma once

#include <vector>

#include "puzzle/PBlockItem.h"
#include "puzzle/PBoardTypes.h"

class PBlockManager;
class PBlockSlot;

// Lines and groups of one colour on the board, and the special pet a new group makes.
class PMatchFinder {
 public:
  enum class E_SERACH_DIR : std::int32_t { Horz = 0, Vert = 1, Cross = 2, Total = 3 };

  explicit PMatchFinder(const PBlockManager& board) : m_board(board) {}

  // Adds the new cells of the group through (nX, nY) to listItem and returns the special pet the
  // group makes (Normal or Total: none). nMathcingCount receives the group size for scoring; a
  // group that reaches water leaves a copy of itself in waterGroup.
  PBlockItem::E_SPECIAL SearchSameItem(int nX, int nY, PSlotList& listItem, int& nMathcingCount,
                                       PSlotList& waterGroup);

  const std::vector<PBlockSlot*>& listSearchTemp() const { return m_listSearchTemp; }
  bool CrossLink = false;

 private:
  // The run of the colour through (x, y) in one direction; 0 (adding nothing) below three cells,
  // else its length, its cells added to the list in order unless already there.
  int RunLength(int x, int y, int nColour, E_SERACH_DIR eDir, std::vector<PBlockSlot*>& list,
                bool IsStrict) const;
  // The group through (nX, nY): its longest horizontal and vertical runs (0 below three) and its
  // cells in listSearchTemp(); returns H + V + C.
  int GroupCount(int nX, int nY, int& H, int& V, int& C, bool IsStrict);
  PBlockSlot* Qualifying(int x, int y, int nColour, bool IsStrict) const;
  static PBlockItem::E_SPECIAL Decide(int H, int V);

  const PBlockManager& m_board;
  std::vector<PBlockSlot*> m_listSearchTemp;
};
