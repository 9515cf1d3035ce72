/*
 * Passes touches on one tutorial cell to the block there, looked up anew at each event so that an
 * empty cell is ignored.
 */
#include "puzzle/PTutorialTouch.h"

#include "puzzle/PBlockManager.h"
#include "puzzle/PPlayManager.h"

PBlockItem* PTutorialTouch::Block() const {
  const PBlockSlot* slot = PBlockManager::Inst().FindSlot(m_nX, m_nY);
  return slot != nullptr ? slot->item() : nullptr;
}

void PTutorialTouch::OnPress(bool pressed) {
  if (PBlockItem* block = Block()) {
    block->OnPress(pressed);
  }
}

void PTutorialTouch::OnDrag(platform::Vec2 delta) {
  int x = m_nX;
  int y = m_nY;
  // Moves x and y on to the neighbour the drag points at.
  PPlayManager::DragTarget(delta, x, y);
  PBlockItem* block = Block();
  if (block != nullptr && x == m_nPartnerX && y == m_nPartnerY) {
    block->OnDrag(delta);
  }
}
