/*
 * Collects possible swaps in two passes over the board, the second only when the first finds
 * nothing. SearchPattern tests a window of three cells, once rightwards and once downwards from
 * each usable cell, and SearchSpecial looks for a partner next to a special pet. Both append to
 * m_listHint, which SearchHint clears first, so the returned reference shows the latest search
 * only.
 */
#include "puzzle/PHintFinder.h"

#include <array>

#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBlockSlot.h"
#include "puzzle/PSwapCombo.h"

namespace {

// The edge is the side of the starting cell that a swap in this direction crosses.
struct Step {
  int dx;
  int dy;
  PBlockManager::E_WALL edge;
};

// Left, right, up, down.
constexpr std::array<Step, 4> kNeighbours = {{{-1, 0, PBlockManager::E_WALL::Left},
                                              {1, 0, PBlockManager::E_WALL::Right},
                                              {0, -1, PBlockManager::E_WALL::Top},
                                              {0, 1, PBlockManager::E_WALL::Bottom}}};

}  // namespace

const std::vector<PHintFinder::Hint>& PHintFinder::SearchHint() {
  m_listHint.clear();
  const int width = m_board.width();
  const int height = m_board.height();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (m_board._IsEnableItem(x, y, true)) {
        SearchPattern(x, y, 1, 0);
        SearchPattern(x, y, 0, 1);
      }
    }
  }
  if (!m_listHint.empty()) {
    return m_listHint;
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      PBlockSlot* slot = m_board.FindSlot(x, y);
      if (slot != nullptr && m_board._IsEnableItem(x, y, true) &&
          slot->item()->type == PBlockItem::E_TYPE::Special) {
        SearchSpecial(*slot);
      }
    }
  }
  return m_listHint;
}

void PHintFinder::SearchPattern(int x, int y, int dx, int dy) {
  std::array<int, 3> colour{};
  for (int i = 0; i < 3; ++i) {
    // The window may reach past the board's edge; a value of 0 ends the search there.
    colour[i] = m_board.GetItemValue(x + i * dx, y + i * dy);
    if (colour[i] == 0) {
      return;
    }
  }
  // Two equal cells and the odd one between or beside them. Colours 3, 5, 3 match as {0, 2, 1}: a
  // 3 next to the middle cell, swapped in, completes the line.
  constexpr std::array<std::array<int, 3>, 3> kPairs = {{{0, 1, 2}, {0, 2, 1}, {1, 2, 0}}};
  for (const auto& [a, b, odd] : kPairs) {
    if (colour[a] != colour[b]) {
      continue;
    }
    Hint hint{m_board.FindSlot(x + a * dx, y + a * dy), m_board.FindSlot(x + b * dx, y + b * dy)};
    const int ox = x + odd * dx;
    const int oy = y + odd * dy;
    for (const Step& step : kNeighbours) {
      const int nx = ox + step.dx;
      const int ny = oy + step.dy;
      PBlockSlot* neighbour = m_board.FindSlot(nx, ny);
      // The odd cell's neighbours include cells of the pair itself, which must not count as the
      // third.
      if (m_board.GetItemValue(nx, ny) == colour[a] && !PSlotListHas(hint, neighbour) &&
          m_board._EnableSlotWall(ox, oy, step.edge)) {
        hint.emplace_back(neighbour);
        m_listHint.push_back(std::move(hint));
        return;
      }
    }
    // Unless all three are equal, no second pair can match.
    return;
  }
}

void PHintFinder::SearchSpecial(PBlockSlot& slot) {
  for (const Step& step : kNeighbours) {
    const int nx = slot.x + step.dx;
    const int ny = slot.y + step.dy;
    if (!m_board._IsEnableItem(nx, ny, true) ||
        !m_board._EnableSlotWall(slot.x, slot.y, step.edge)) {
      continue;
    }
    PBlockSlot* neighbour = m_board.FindSlot(nx, ny);
    if (PSwapCombo::Judge(*slot.item(), *neighbour->item()) == PSwapCombo::E_SWAP::Combo) {
      m_listHint.push_back(Hint{&slot, neighbour});
      return;
    }
  }
}
