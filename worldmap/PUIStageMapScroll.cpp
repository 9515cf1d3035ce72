/*
 * Moves the content vertically; drags and direct placement both go through ScrollTo, which applies
 * the bounds.
 */
#include "worldmap/PUIStageMapScroll.h"

#include <algorithm>

#include "platform/GameObject.h"

void PUIStageMapScroll::ScrollTo(float y) {
  if (!content) {
    return;
  }
  platform::Vec3 position = content->transform().localPosition();
  // A map of seven nodes or fewer gives a minY above maxY; std::clamp needs ordered bounds, so
  // minY then wins.
  position.y = std::clamp(y, minY, std::max(minY, maxY));
  content->transform().SetLocalPosition(position);
}

float PUIStageMapScroll::scrollY() const {
  return content ? content->transform().localPosition().y : 0;
}

void PUIStageMapScroll::OnDrag(platform::Vec2 delta) {
  ScrollTo(scrollY() + delta.y);
}
