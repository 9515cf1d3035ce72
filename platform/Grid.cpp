/*
 * Numbers the active children in sibling order and turns each number into a column and row,
 * keeping each child's own z.
 */
#include "platform/Grid.h"

#include "platform/GameObject.h"

namespace platform {

void Grid::RepositionParentOf(const GameObject& item) {
  if (GameObject* parent = item.parent()) {
    if (auto* grid = parent->GetComponent<Grid>()) {
      grid->Reposition();
    }
  }
}

void Grid::Reposition() {
  GameObject& self = gameObject();
  int cell = 0;
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    GameObject& child = self.child(i);
    if (!child.activeSelf()) {
      continue;
    }
    const int along = maxPerLine > 0 ? cell % maxPerLine : cell;
    const int line = maxPerLine > 0 ? cell / maxPerLine : 0;
    const bool horizontal = arrangement == Arrangement::Horizontal;
    const float x = (horizontal ? along : line) * cellWidth;
    const float y = -(horizontal ? line : along) * cellHeight;
    const float z = child.transform().localPosition().z;
    child.transform().SetLocalPosition({x, y, z});
    ++cell;
  }
}

}  // namespace platform
