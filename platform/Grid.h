#pragma once

#include "platform/Component.h"

namespace platform {

// Lays out its active children in sibling order on a grid of equal cells, starting at its own
// origin: left to right and then downwards (Horizontal) or top to bottom and then rightwards
// (Vertical), starting a new line after maxPerLine cells (0: one line); inactive children take no
// cell. Lays out when it starts and whenever Reposition is called.
class Grid : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical };

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 100;
  float cellHeight = 100;
  int maxPerLine = 0;

  void Reposition();
  // Lays the grid of the object's parent out again, if the parent has one: for an item that was
  // just shown or hidden.
  static void RepositionParentOf(const GameObject& item);

 protected:
  void Start() override { Reposition(); }
};

}  // namespace platform
