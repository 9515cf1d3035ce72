#include "puzzle/PTutorialTouch.h"

#include <cmath>

#include "puzzle/PBlockManager.h"

void PTutorialTouch::DragTarget(platform::Vec2 delta, int& x, int& y) {
  if (std::fabs(delta.x) >= std::fabs(delta.y)) {
    x += delta.x > 0 ? 1 : -1;
  } else {
    y += delta.y > 0 ? -1 : 1;
  }
}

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
  DragTarget(delta, x, y);
  PBlockItem* block = Block();
  if (block != nullptr && x == m_nPartnerX && y == m_nPartnerY) {
    block->OnDrag(delta);
  }
}
