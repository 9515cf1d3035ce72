#pragma once

#include "platform/TriggerArea2D.h"

namespace platform {

// A rectangular trigger area that turns with its object (see TriggerArea2D for when areas meet).
class BoxTrigger2D : public TriggerArea2D {
 public:
  explicit BoxTrigger2D(Vec2 size = {1, 1}, Vec2 offset = {}) : TriggerArea2D(offset), size(size) {}

  Vec2 size;

  TriggerShape2D SceneShape() const override;
};

}  // namespace platform
