/*
 * Works out a side's point on the design screen, adds the offset and moves the object there. The
 * screen's centre is the origin with y upward, so each side lies half the screen's size away from
 * it.
 */
#include "platform/Anchor.h"

#include "platform/DesignScreen.h"
#include "platform/GameObject.h"

namespace platform {

Vec2 Anchor::SidePoint(Side side) {
  const float right = DesignScreen::kSize.x / 2;
  const float top = DesignScreen::kSize.y / 2;
  switch (side) {
    case Side::Center:
      return {0, 0};
    case Side::Top:
      return {0, top};
    case Side::Bottom:
      return {0, -top};
    case Side::Left:
      return {-right, 0};
    case Side::Right:
      return {right, 0};
    case Side::TopLeft:
      return {-right, top};
    case Side::TopRight:
      return {right, top};
    case Side::BottomLeft:
      return {-right, -top};
    case Side::BottomRight:
      return {right, -top};
  }
  return {0, 0};
}

void Anchor::Place() {
  const Vec2 point = SidePoint(side) + offset;
  const Vec3 onScreen{point.x, point.y, 0};
  // With a target the point is local to it, so the target's own transform applies.
  const Vec3 place = target ? target->transform().TransformPoint(onScreen) : onScreen;
  // The object's own depth is kept; only x and y are pinned.
  transform().SetPosition({place.x, place.y, transform().position().z});
}

}  // namespace platform
