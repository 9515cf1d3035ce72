/*
 * Scales by the larger axis so the area stays round: radius 0.5 at (2, 3) gives 1.5.
 */
#include "platform/CircleTrigger2D.h"

#include <algorithm>

namespace platform {

TriggerShape2D CircleTrigger2D::SceneShape() const {
  const Vec2 scale = SceneScale();
  return TriggerShape2D::Circle(SceneCenter(), radius * std::max(scale.x, scale.y));
}

}  // namespace platform
