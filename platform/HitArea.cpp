/*
 * Tests and locates the rectangle by converting points between scene space and the object's own
 * space at z 0.
 */
#include "platform/HitArea.h"

#include <cmath>

#include "platform/Transform.h"

namespace platform {

bool HitArea::Contains(Vec2 scenePoint) const {
  const Vec3 local = transform().InverseTransformPoint({scenePoint.x, scenePoint.y, 0});
  // Points exactly on an edge count as inside.
  return std::abs(local.x - center.x) <= size.x / 2 && std::abs(local.y - center.y) <= size.y / 2;
}

Vec2 HitArea::SceneCenter() const {
  const Vec3 scene = transform().TransformPoint({center.x, center.y, 0});
  return {scene.x, scene.y};
}

}  // namespace platform
