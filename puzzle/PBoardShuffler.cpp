/*
 * Redistributes the movable blocks at random over the cells they already occupy. ResetAllItem
 * gathers cells and blocks with IsCandidate, then deals each cell one block drawn without
 * replacement, so the two lists stay equal in length and each draw has something to pick from.
 */
#include "puzzle/PBoardShuffler.h"

#include <cmath>

#include "data/PConfig.h"
#include "platform/GameRandom.h"
#include "puzzle/PBlockItem.h"
#include "puzzle/PBlockManager.h"
#include "puzzle/PBlockSlot.h"

namespace {

void SetAnimatorOn(PBlockItem& block, bool IsOn) {
  if (platform::Animator* animator = block.animator()) {
    animator->SetEnabled(IsOn);
  }
}

}  // namespace

bool PBoardShuffler::IsCandidate(const PBlockItem& block) {
  using E_TYPE = PMapData::E_TYPE;
  switch (block.mapType()) {
    case E_TYPE::ROCK:
    case E_TYPE::VIRUS:
    case E_TYPE::CARROT:
    case E_TYPE::WATER:
    case E_TYPE::RANDOM_BOX:
    case E_TYPE::VACCINE:
    case E_TYPE::SEED_BOTTLE:
    case E_TYPE::VIRUS_BOTTLE:
    case E_TYPE::SEED:
    case E_TYPE::WATER_BOTTLE:
    case E_TYPE::CANDY:
      return false;
    default:
      return block.type != PBlockItem::E_TYPE::Monser && !block.isIce() && !block.isBox();
  }
}

// Counts blocks of type Normal against all slots, empty ones included. The threshold is rounded
// up, so a product of 12.2 asks for 13 blocks.
bool PBoardShuffler::IsEnableResetAllItem() const {
  int slots = 0;
  int normal = 0;
  m_board.ForEachSlot([&](PBlockSlot& slot) {
    ++slots;
    const PBlockItem* block = slot.item();
    normal += block != nullptr && block->type == PBlockItem::E_TYPE::Normal ? 1 : 0;
  });
  return static_cast<float>(normal) >=
         std::ceil(static_cast<float>(slots) * PConfig::RESET_ALL_BLOCK_RATE);
}

void PBoardShuffler::ResetAllItem() {
  // Candidate cells and blocks are both collected before any block moves.
  m_listResetAllItem.clear();
  std::vector<PBlockSlot*> cells;
  m_board.ForEachSlot([&](PBlockSlot& slot) {
    PBlockItem* block = slot.item();
    if (block != nullptr && IsCandidate(*block)) {
      cells.push_back(&slot);
      m_listResetAllItem.emplace_back(block);
      SetAnimatorOn(*block, false);
    }
  });
  std::vector<PBlockSlot*> grilledCells;
  platform::RandomSource& random = platform::GameRandom();
  for (PBlockSlot* cell : cells) {
    // The upper bound is exclusive: with 4 blocks left the pick is 0 to 3. Erasing the pick keeps
    // a block from being dealt twice.
    const int pick = random.Range(0, static_cast<int>(m_listResetAllItem.size()));
    PBlockItem* block = m_listResetAllItem[static_cast<std::size_t>(pick)].get();
    m_listResetAllItem.erase(m_listResetAllItem.begin() + pick);
    if (block == nullptr) {
      continue;
    }
    // The grill is taken off and its cell noted before the block gets its new slot, because
    // block->slot() still names the old cell here.
    if (block->grill()) {
      block->grill(false);
      grilledCells.push_back(block->slot());
    }
    // Cell and block point at each other, so both links are set, and the game object is moved
    // under the new cell as well.
    cell->item(block);
    block->slot(cell);
    block->ChangeParent(cell->gameObject());
    SetAnimatorOn(*block, true);
  }
  // Grills go back only after the deal is complete. Doing it earlier could grill a block that is
  // still to be dealt, and its grill would then be moved again.
  for (PBlockSlot* cell : grilledCells) {
    if (cell != nullptr && cell->item() != nullptr) {
      cell->item()->grill(true);
    }
  }
}
