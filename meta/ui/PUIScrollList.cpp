/*
 * Turns drags and row changes into one clamped offset, from which the grid's position and the
 * touch state of each row follow. Both OnDrag and Clamp go through ScrollTo, so the bounds are
 * kept in a single place.
 */
#include "meta/ui/PUIScrollList.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/HitArea.h"

namespace {

// Rounding room when a row sits exactly at the window's edge.
constexpr float kSlack = 0.5f;

}  // namespace

PUIScrollList::PUIScrollList(platform::Grid& rows, float viewHeight)
    : m_grid(rows),
      m_fViewHeight(viewHeight),
      m_fTop(rows.gameObject().transform().localPosition().y) {}

void PUIScrollList::OnDrag(platform::Vec2 delta) {
  ScrollTo(m_fOffset + delta.y);
}

void PUIScrollList::ScrollTo(float offset) {
  if (!m_grid) {
    return;
  }
  platform::GameObject& rows = m_grid->gameObject();
  int shown = 0;
  for (std::size_t i = 0; i < rows.childCount(); ++i) {
    shown += rows.child(i).activeSelf() ? 1 : 0;
  }
  // Ten shown rows of height 100 in a window of 600 overflow by 400, so the offset stays within 0
  // and 400; three rows give a negative overflow, which pins it to 0.
  const float overflow = static_cast<float>(shown) * m_grid->cellHeight - m_fViewHeight;
  m_fOffset = std::clamp(offset, 0.0f, std::max(0.0f, overflow));
  platform::Vec3 position = rows.transform().localPosition();
  position.y = m_fTop + m_fOffset;
  rows.transform().SetLocalPosition(position);
  for (std::size_t i = 0; i < rows.childCount(); ++i) {
    platform::GameObject& row = rows.child(i);
    const float y = position.y + row.transform().localPosition().y;
    // The row's centre is measured from the window's middle at y = 0: with the same sizes a row at
    // 250 takes touches (250 + 50 <= 300.5), one at 260 does not.
    TakeTouches(row, std::abs(y) + m_grid->cellHeight / 2 <= m_fViewHeight / 2 + kSlack);
  }
}

void PUIScrollList::TakeTouches(platform::GameObject& row, bool inView) {
  std::vector<platform::HitArea*> areas;
  row.GetComponentsInChildren(areas, true);
  for (platform::HitArea* area : areas) {
    area->SetEnabled(inView);
  }
}
