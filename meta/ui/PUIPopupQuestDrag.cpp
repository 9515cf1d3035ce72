/*
 * Adds up vertical drag and scrolls one row for each full row height, keeping the rest: at height
 * 100, a drag of 250 scrolls two rows and leaves 50.
 */
#include "meta/ui/PUIPopupQuestDrag.h"

#include "meta/ui/PUIPopupQuest.h"

void PUIPopupQuestDrag::OnPress(bool pressed) {
  if (pressed) {
    m_fMoved = 0;
  }
}

void PUIPopupQuestDrag::OnDrag(platform::Vec2 delta) {
  if (!m_popup || m_fRow <= 0) {
    return;
  }
  m_fMoved += delta.y;
  while (m_fMoved >= m_fRow) {
    m_popup->Scroll(1);
    m_fMoved -= m_fRow;
  }
  while (m_fMoved <= -m_fRow) {
    m_popup->Scroll(-1);
    m_fMoved += m_fRow;
  }
}
