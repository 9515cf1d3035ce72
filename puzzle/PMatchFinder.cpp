/*
 * Finds the group of same-valued blocks through one cell and decides which special block it earns.
 * SearchSameItem calls GroupCount, which gathers runs of three or more into m_listSearchTemp
 * through RunLength, and RunLength asks Qualifying about one cell at a time. A group is first
 * collected loosely, to learn which cells go; if none of them was in the caller's list yet, it is
 * measured again strictly, and that second result picks the special.
 */
#include "puzzle/PMatchFinder.h"

#include <algorithm>
#include <array>

#include "puzzle/PBlockManager.h"
#include "puzzle/PBlockSlot.h"

namespace {

bool Matches(const PBlockItem& block) {
  return block.enableMatching() && block.type != PBlockItem::E_TYPE::Monser;
}

// A block that fails this still matches in the loose search and is removed with its group, but it
// breaks a strict run and so can cost the group its special.
bool IsPlain(const PBlockItem& block) {
  return !block.grill() && block.pet == PBlockItem::E_PET::Total && block.overlapCount() <= 1 &&
         block.randomCount() <= 1;
}

}  // namespace

// Inlined into the run scans: it runs for every cell a search looks at.
[[gnu::always_inline]] inline PBlockSlot* PMatchFinder::Qualifying(int x, int y, int nColour,
                                                                   bool IsStrict) const {
  PBlockSlot* slot = m_board.FindSlot(x, y);
  const PBlockItem* block = slot != nullptr ? slot->item() : nullptr;
  if (block == nullptr || block->value != nColour || !Matches(*block)) {
    return nullptr;
  }
  return !IsStrict || IsPlain(*block) ? slot : nullptr;
}

// Inlined into GroupCount, which runs it for the lines of every cell a search checks.
[[gnu::always_inline]] inline int PMatchFinder::RunLength(int x, int y, int nColour,
                                                          E_SERACH_DIR eDir,
                                                          std::vector<PBlockSlot*>& list,
                                                          bool IsStrict) const {
  const int dx = eDir == E_SERACH_DIR::Horz ? 1 : 0;
  const int dy = eDir == E_SERACH_DIR::Vert ? 1 : 0;
  if (dx == 0 && dy == 0) {
    return 0;
  }
  // The run in order: the cells before the start (nearest first), the start, the cells after.
  // Only the cells found are written and read.
  std::array<PBlockSlot*, PMapData::kMaxSize> before;
  std::array<PBlockSlot*, PMapData::kMaxSize> after;
  int first = 0;
  while (PBlockSlot* cell =
             Qualifying(x - (first + 1) * dx, y - (first + 1) * dy, nColour, IsStrict)) {
    before[static_cast<std::size_t>(first++)] = cell;
  }
  int last = 0;
  while (PBlockSlot* cell =
             Qualifying(x + (last + 1) * dx, y + (last + 1) * dy, nColour, IsStrict)) {
    after[static_cast<std::size_t>(last++)] = cell;
  }
  // The start cell counts without being tested here, even in a strict search. One neighbour on
  // each side gives 1 + 1 + 1 = 3, the shortest run that counts.
  const int length = first + last + 1;
  if (length < 3) {
    return 0;
  }
  // A cross run starts from a cell that is already listed, so adding without this test would list
  // that cell twice.
  const auto add = [&list](PBlockSlot* cell) {
    if (std::find(list.begin(), list.end(), cell) == list.end()) {
      list.push_back(cell);
    }
  };
  for (int i = first - 1; i >= 0; --i) {
    add(before[static_cast<std::size_t>(i)]);
  }
  add(m_board.FindSlot(x, y));
  for (int i = 0; i < last; ++i) {
    add(after[static_cast<std::size_t>(i)]);
  }
  return length;
}

// Inlined into SearchSameItem, which runs it for every cell the state machine checks.
[[gnu::always_inline]] inline int PMatchFinder::GroupCount(int nX, int nY, int& H, int& V, int& C,
                                                           bool IsStrict) {
  H = V = C = 0;
  CrossLink = false;
  m_listSearchTemp.clear();
  // A block that does not match (a zombie, an obstacle) starts no run.
  const PBlockSlot* start = m_board.FindSlot(nX, nY);
  const PBlockItem* block = start != nullptr ? start->item() : nullptr;
  if (block == nullptr || block->value == 0 || !Matches(*block)) {
    return 0;
  }
  const int c = block->value;
  H = RunLength(nX, nY, c, E_SERACH_DIR::Horz, m_listSearchTemp, IsStrict);
  E_SERACH_DIR cross = E_SERACH_DIR::Vert;
  if (H < 3) {
    V = RunLength(nX, nY, c, E_SERACH_DIR::Vert, m_listSearchTemp, IsStrict);
    cross = V >= 3 ? E_SERACH_DIR::Horz : E_SERACH_DIR::Total;
  }
  int& crossTotal = cross == E_SERACH_DIR::Vert ? V : H;
  // The length is fixed before the loop because RunLength appends to the same list; only cells of
  // the main run branch off. An L of a row of three and a column of three yields H = 3 and V = 3,
  // so 6 is returned although the list holds five cells.
  const std::size_t mainRun = cross == E_SERACH_DIR::Total ? 0 : m_listSearchTemp.size();
  for (std::size_t i = 0; i < mainRun; ++i) {
    const PBlockSlot* cell = m_listSearchTemp[i];
    const int length = RunLength(cell->x, cell->y, c, cross, m_listSearchTemp, IsStrict);
    crossTotal = std::max(crossTotal, length);
  }
  return H + V + C;
}

// The order of the tests matters: a column of five wins over a crossing, and a crossing over a
// plain line. A row of four (H = 4, V = 0) gives Vert, and a column of four gives Horz.
PBlockItem::E_SPECIAL PMatchFinder::Decide(int H, int V) {
  using E_SPECIAL = PBlockItem::E_SPECIAL;
  if (V >= 5) {
    return E_SPECIAL::Unicorn;
  }
  if (H >= 3 && V >= 3) {
    return E_SPECIAL::Bomb;
  }
  if (H == 3) {
    return E_SPECIAL::Normal;
  }
  if (H >= 3) {
    return E_SPECIAL::Vert;
  }
  if (V == 4) {
    return E_SPECIAL::Horz;
  }
  return V == 3 ? E_SPECIAL::Normal : E_SPECIAL::Total;
}

PBlockItem::E_SPECIAL PMatchFinder::SearchSameItem(int nX, int nY, PSlotList& listItem,
                                                   int& nMathcingCount, PSlotList& waterGroup) {
  int H = 0;
  int V = 0;
  int C = 0;
  nMathcingCount = GroupCount(nX, nY, H, V, C, false);
  if (H >= 3 || V >= 3 || C >= 4) {
    bool IsOverlapping = false;
    for (PBlockSlot* cell : m_listSearchTemp) {
      if (PSlotListHas(listItem, cell)) {
        IsOverlapping = true;
        continue;
      }
      listItem.emplace_back(cell);
      if (cell->water()) {
        // The whole group is copied, not just its new cells, and it replaces what an earlier group
        // left there.
        waterGroup.assign(m_listSearchTemp.begin(), m_listSearchTemp.end());
      }
    }
    // Sharing a cell with an earlier group means no special, so one group checked from several of
    // its cells makes one special at most. Its new cells have still been added.
    if (IsOverlapping) {
      return PBlockItem::E_SPECIAL::Total;
    }
    GroupCount(nX, nY, H, V, C, true);
    if (H >= 5) {
      return PBlockItem::E_SPECIAL::Unicorn;
    }
  }
  return Decide(H, V);
}
