/*
 * Passes half extents to the shape: a width of 4 at scale 0.5 gives 1.
 */
#include "platform/BoxTrigger2D.h"

#include "platform/Transform.h"

namespace platform {

TriggerShape2D BoxTrigger2D::SceneShape() const {
  const Vec2 scale = SceneScale();
  return TriggerShape2D::Box(SceneCenter(), {size.x * scale.x / 2, size.y * scale.y / 2},
                             transform().rotation());
}

}  // namespace platform
